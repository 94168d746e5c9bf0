#include "maintenance/update.h"

#include <QDir>
#include <QRegularExpression>
#include <cmath>

#include "core/store_file.h"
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

/// The place within the program folder where an update may put a file: anywhere but in the user's work, which are the
/// draw stores, the lottery types and all under save/.
QString installed_path(const Core& core, const QString& name) {
    const QString path = confined_path(core.path(), name);
    static const QRegularExpression users_work(
        QString(R"(^(save(/|$)|database/basedata[^/]*\.rec$|%1$))").arg(QRegularExpression::escape(lottery_types_file)),
        QRegularExpression::CaseInsensitiveOption);
    if (QDir(core.path()).relativeFilePath(path).contains(users_work)) throw Error("不允许的文件名：" + name.left(200));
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
