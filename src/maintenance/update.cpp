#include "maintenance/update.h"

#include <QDir>
#include <QRegularExpression>
#include <cmath>

#include "maintenance/file_set.h"
#include "platform/error.h"
#include "platform/files.h"
#include "platform/save_file.h"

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

/// What the program reads or writes for the user, relative to the program folder, in any case of letters as another
/// file system might take them: all under save/ and updt/, the stores database/basedata<t>.rec, database/cps.typ,
/// procinfo.ini and the field charts tyzsd<n>.txt, the condition reports database/showcond.txt and condlcgs.txt,
/// exitset.zh and the snapshots hfset<n>.zh, temppadnote.txt, every "<name>.bad", and the temporary names
/// save.lumora-new and save.lumora-old (and "<name>.XXXXXX.lumora-tmp", `is_temporary_file_name`). An update adds
/// or replaces none of them. A new file that the program writes for the user must be added here.
const QStringList users_names{
    "save(/.*)?",
    "save\\.lumora-(new|old)(/.*)?",
    "updt(/.*)?",
    "database/basedata[0-9]+\\.rec",
    "database/cps\\.typ",
    "database/procinfo\\.ini",
    "database/tyzsd[0-9]+\\.txt",
    "database/(showcond|condlcgs)\\.txt",
    "exitset\\.zh",
    "hfset[0-9]+\\.zh",
    "temppadnote\\.txt",
    ".*\\.bad",
};

/// What ships beside the program, or is the program's own as the data plug-in where the program loads it, and the
/// program never writes: an update may replace these where they exist. Any other existing file is the user's.
const QStringList shipped_names{
    "lumora",                                       // the program
    "modules/[^/]+\\.so",                           // its modules
    "database/vidoz\\.so",                          // the data plug-in
    "help\\.htm",                                   // the manual
    "pic/[^/]+\\.(bmp|png|jpg|jpeg|gif)",           // pictures
    "sound/[^/]+\\.wav",                            // sounds
    "skins/[^/]+\\.skn",                            // skins
    "database/(sys|zh)zbcollect_p[0-9a-z]+\\.zbc",  // the indicator catalogues
    "database/funcpart\\.fp",                       // the advanced-condition rows
};

bool is_users_name(const QString& name) {
    static const QRegularExpression users(QRegularExpression::anchoredPattern(users_names.join('|')),
                                          QRegularExpression::CaseInsensitiveOption);
    return users.match(name).hasMatch() || is_temporary_file_name(QFileInfo(name).fileName());
}

bool ships(const QString& name) {
    static const QRegularExpression shipped(QRegularExpression::anchoredPattern(shipped_names.join('|')));
    return shipped.match(name).hasMatch();
}

/// The place within the program folder where an update may put a file: a new one under any name but the user's, or
/// one that ships in place of the old. Both the name and where the links on its way lead must pass.
QString installed_path(const Core& core, const QString& name) {
    const QString path = confined_path(core.path(), name);
    const QString as_written = QDir(core.path()).relativeFilePath(path), leads_to = name_below(core.path(), path);
    const QFileInfo file(path);
    const bool exists = file.exists() || file.isSymLink();
    if (is_users_name(as_written) || is_users_name(leads_to) || (exists && !(ships(as_written) && ships(leads_to)))) {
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
