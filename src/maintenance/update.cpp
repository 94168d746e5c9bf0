#include "maintenance/update.h"

#include <QDir>
#include <QRegularExpression>
#include <cmath>

#include "maintenance/file_set.h"
#include "platform/error.h"
#include "platform/files.h"

namespace lumora::maintenance {
namespace {

constexpr std::size_t max_updates = 101;

double version_of(const QStringList& fields) {
    const double version = fields.value(2).toDouble();
    return std::isfinite(version) ? version : 0;
}

/// The fields of the entries above `program_version`. Entries end at "|", blanks and control characters, unless they
/// stand in double quotes.
QList<QStringList> newer_entries(const QString& update_list, double program_version) {
    static const QRegularExpression entry(R"re("([^"]*)"|([^|\x00-\x20]+))re");
    QList<QStringList> entries;
    for (const QRegularExpressionMatch& match : entry.globalMatch(update_list)) {
        const QStringList fields = match.captured(match.lastCapturedIndex()).split(',');
        if (version_of(fields) > program_version) entries << fields;
    }
    return entries;
}

/// What an update may replace or add, relative to the program folder: what ships beside the program and the program
/// never writes. Every other name is refused, above all those of what the program writes or sets aside: all under
/// save/, database/basedata<t>.rec, cps.typ, procinfo.ini and tyzsd<n>.txt, the condition reports
/// database/showcond.txt and condlcgs.txt, exitset.zh and the snapshots hfset<n>.zh, temppadnote.txt, every
/// "<name>.bad", "<name>.XXXXXX.lumora-tmp", save.lumora-new and save.lumora-old, updt/, and what the user saves
/// anywhere. A new kind of file that ships must be added here; one that the program writes needs nothing.
const QStringList shipped_names{
    "lumora",                                       // the program
    "modules/[^/]+\\.so",                           // its modules
    "help\\.htm",                                   // the manual
    "pic/[^/]+\\.(bmp|png)",                        // pictures
    "sound/[^/]+\\.wav",                            // sounds
    "skins/[^/]+\\.skn",                            // skins
    "database/(sys|zh)zbcollect_p[0-9a-z]+\\.zbc",  // the indicator catalogues
    "database/funcpart\\.fp",                       // the advanced-condition rows
};

/// The place within the program folder where an update may put a file: only what ships and is never written, both
/// by the name and where the links on its way lead.
QString installed_path(const Core& core, const QString& name) {
    static const QRegularExpression replaceable(QRegularExpression::anchoredPattern(shipped_names.join('|')));
    const QString path = confined_path(core.path(), name);
    if (!replaceable.match(QDir(core.path()).relativeFilePath(path)).hasMatch() ||
        !replaceable.match(name_below(core.path(), path)).hasMatch()) {
        throw Error("不允许的文件名：" + name.left(200));
    }
    return path;
}

}  // namespace

bool update_available(const QString& update_list, double program_version) {
    return !newer_entries(update_list, program_version).isEmpty();
}

std::vector<tupdate_rec> select_updates(const QString& update_list, const Core& core) {
    std::vector<tupdate_rec> updates;
    for (const QStringList& fields : newer_entries(update_list, core.procinfo.program_version)) {
        if (updates.size() == max_updates) break;
        if (fields.size() < 4) throw Error("更新列表有误：" + fields.join(','));
        updates.push_back({.remote_name = fields[0],
                           .downloaded_path = confined_path(core.path(update_folder), fields[0]),
                           .installed_path = installed_path(core, fields[1]),
                           .version = version_of(fields),
                           .open_afterwards = fields[3] == "r"});
    }
    return updates;
}

void install_updates(const std::vector<tupdate_rec>& updates, Core& core) {
    FileSet files;
    ProgramInfo installed = core.procinfo;
    for (const tupdate_rec& update : updates) {
        files.emplace_back(update.installed_path, read_bytes(update.downloaded_path));
        installed.program_version = std::max(installed.program_version, update.version);
    }
    write_all_or_none(files);
    save_procinfo(core.program_folder, installed);
    core.procinfo = installed;
}

}  // namespace lumora::maintenance
