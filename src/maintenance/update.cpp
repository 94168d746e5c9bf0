#include "maintenance/update.h"

#include <QDir>
#include <QRegularExpression>
#include <QSet>
#include <algorithm>
#include <cmath>
#include <optional>

#include "maintenance/file_set.h"
#include "maintenance/shipped_files.h"
#include "platform/error.h"
#include "platform/files.h"
#include "platform/save_file.h"

namespace lumora::maintenance {
namespace {

constexpr std::size_t max_updates = 101;

/// The program's record of its own files in its folder: what the installation and each update put there, one name a
/// line with "\" between folders. An update replaces only these; any other file that exists is the user's.
constexpr const char* record_file = "database/installed.lst";

/// Where the install step writes down what it is doing, beside the record, so that a kill leaves the update installed
/// or not at all (`write_all_or_none`).
constexpr const char* update_journal = "database/update.lumora-journal";

/// The version, which every update writes with the record (`procinfo_with_version`).
constexpr const char* version_file = "database/procinfo.ini";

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
/// save.lumora-new and save.lumora-old (and "<name>.XXXXXX.lumora-tmp", `is_temporary_file_name`); and the record of
/// the program's own files and the journal of its updates. An update adds or replaces none of them. A new file that the
/// program writes for the user must be added here.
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
    "database/installed\\.lst",
    "database/update\\.lumora-journal",
    "(database/)?run\\.lumora-lock",
};

bool is_users_name(const QString& name) {
    static const QRegularExpression users(QRegularExpression::anchoredPattern(users_names.join('|')),
                                          QRegularExpression::CaseInsensitiveOption);
    return users.match(name).hasMatch() || is_temporary_file_name(QFileInfo(name).fileName());
}

/// Whether an update may write at `path`, a file or a folder that its writes make: in a place of the program folder,
/// under no name of the user's but the record and the version, which every update writes.
bool may_update(const ProgramFolder& folder, const QString& path) {
    const std::optional<FolderNames> names = folder.names_of(path);
    const auto users = [](const QString& name) {
        return is_users_name(name) && name != record_file && name != version_file;
    };
    return names && !users(names->as_written) && !users(names->leads_to) && std::ranges::none_of(names->also, users);
}

/// The name that the user knows a file by in the program folder: as written below it, else where it lies in a
/// shipped folder moved elsewhere.
QString name_in(const ProgramFolder& folder, const QString& path) {
    const std::optional<FolderNames> names = folder.names_of(path);
    if (!names) return path;
    return names->as_written.startsWith("../") ? names->leads_to : names->as_written;
}

/// The journal of the install step: what it may name are the places where an update writes, and no more steps than
/// the most files of an update take, the record and the version with them.
SetJournal journal_of(const ProgramFolder& folder) {
    return {.path = folder.path(update_journal),
            .holds = [&folder](const QString& path) { return may_update(folder, path); },
            .most_files = max_updates + 2,
            .list = folder.path(record_file),
            .named = [&folder](const QString& path) { return name_in(folder, path); }};
}

/// Where the record lies: in the database folder, wherever that is now, as every file that an update writes. It is
/// only ever a file: whatever else stands at its name (a link, wherever it leads; a folder; a pipe, which a read would
/// wait on) is damage, set aside as it stands, so that the record reads as missing and the next one is written there
/// as a file.
QString record_path(const ProgramFolder& folder) {
    const QString record_folder = QFileInfo(record_file).path();
    if (!folder.names_of(folder.path(record_folder))) {
        const QString why = folder.why_unusable(record_folder);
        throw Error(why.isEmpty() ? "不允许的文件名：" + record_folder : why);
    }
    const QString path = folder.path(record_file);
    const QFileInfo entry(path);
    if (entry.isSymLink() || (entry.exists() && !entry.isFile())) {
        const QString kind = entry.isSymLink() ? "链接" : entry.isDir() ? "文件夹" : "特殊文件";
        folder.set_aside(record_file, QString("此处是%1，不是文件").arg(kind));
    }
    return path;
}

/// The names on the record, relative to the folder with "/" between folders. Where there is none, as in a folder
/// installed before the record was kept, or where it is damaged (set aside and told once), those of what this version
/// ships: a file of the user's is never taken for the program's because the record was lost. The installation always
/// names its files, so a record that names none is damaged too. Each line is checked as a name that the program wrote,
/// not where the disk now leads: the user may have linked a folder elsewhere since, which `installed_path` judges.
QSet<QString> program_files(const ProgramFolder& folder) {
    record_path(folder);
    QSet<QString> names;
    const bool recorded = folder.load(record_file, [&](const QString& path) {
        const QStringList lines = read_lines(path);
        QSet<QString> read;
        for (qsizetype line = 0; line < lines.size(); ++line) {
            if (lines[line].trimmed().isEmpty()) continue;
            try {
                lexically_confined_path(folder.path(), lines[line]);
            } catch (const Error& error) {
                throw Error(QString("第%1行：%2").arg(line + 1).arg(error.message()));
            }
            read << QDir::cleanPath(QString(lines[line]).replace('\\', '/'));
        }
        if (read.isEmpty()) throw Error("未列出任何文件");
        names = read;
    });
    if (!recorded) {
        for (const char* name : shipped_files()) names << name;
    }
    return names;
}

/// The place within the program folder where an update may put a file: a new one under any name but the user's, or
/// one of the program's own files in place of the old. Both the name and where the links on its way lead must pass,
/// and the file's names in other places may not be the user's.
QString installed_path(const Core& core, const QSet<QString>& program_files, const QString& name) {
    const Error refused("不允许的文件名：" + name.left(200));
    const QString path = lexically_confined_path(core.path(), name);
    const std::optional<FolderNames> names = core.program_folder.names_of(path);
    if (!names) throw refused;
    const bool programs = program_files.contains(names->as_written) && program_files.contains(names->leads_to);
    const bool users = is_users_name(names->as_written) || is_users_name(names->leads_to) ||
                       std::ranges::any_of(names->also, is_users_name);
    if (users || (entry_exists(path) && !programs)) throw refused;
    return path;
}

}  // namespace

bool finish_interrupted_update(const ProgramFolder& folder) {
    // Once the disk is back, the journal on it still needs the files that it names.
    if (!folder.why_unusable(QFileInfo(update_journal).path()).isEmpty()) return false;
    try {
        finish_all_or_none(journal_of(folder));
    } catch (const DamagedJournal& damage) {
        folder.set_aside(update_journal, damage.message());
    } catch (const Error& error) {
        throw Error(QString("上次中断的更新尚未完成（%1），软件下次启动时将再试。").arg(error.message()));
    }
    return true;
}

bool update_available(const QString& update_list, double program_version) {
    return !newer_entries(update_list, program_version).isEmpty();
}

std::vector<tupdate_rec> select_updates(const QString& update_list, const Core& core) {
    // Until it is finished, its files stand where the record does not name them.
    try {
        finish_interrupted_update(core.program_folder);
    } catch (const Error& error) {
        throw Error(error.message() + "\n新的更新须待上次的更新完成后才能安装。");
    }
    std::vector<tupdate_rec> updates;
    const QSet<QString> programs = program_files(core.program_folder);
    for (const QStringList& fields : newer_entries(update_list, core.procinfo.program_version)) {
        if (updates.size() == max_updates) break;
        if (fields.size() < 4) throw Error("更新列表有误：" + fields.join(','));
        updates.push_back({.remote_name = fields[0],
                           .downloaded_path = confined_path(core.path(update_folder), fields[0]),
                           .installed_path = installed_path(core, programs, fields[1]),
                           .version = version_of(fields),
                           .open_afterwards = fields[3] == "r"});
    }
    return updates;
}

void install_updates(const std::vector<tupdate_rec>& updates, Core& core) {
    FileSet files;
    ProgramInfo installed = core.procinfo;
    QSet<QString> programs = program_files(core.program_folder);
    for (const tupdate_rec& update : updates) {
        files.emplace_back(update.installed_path, read_bytes(update.downloaded_path));
        installed.program_version = std::max(installed.program_version, update.version);
        if (const std::optional<FolderNames> names = core.program_folder.names_of(update.installed_path)) {
            programs << names->as_written << names->leads_to;
        }
    }
    // The record and the version go with the files, so that none of them is taken for the user's, and the update is
    // not offered again once it is in place.
    QStringList record = programs.values();
    record.sort();
    record.replaceInStrings("/", "\\");
    files.emplace_back(record_path(core.program_folder), encode_936(record.join("\r\n") + "\r\n"));
    files.push_back(procinfo_with_version(core.program_folder, installed));
    try {
        finish_interrupted_update(core.program_folder);  // should one have come since the update was chosen
        write_all_or_none(files, journal_of(core.program_folder));
    } catch (const PartlyWritten& error) {
        throw Error(error.message() + "\n更新只安装了一部分。");
    } catch (const Error& error) {
        throw Error(error.message() + "\n更新未安装，软件的文件都保持原样。");
    }
    core.procinfo = installed;
}

}  // namespace lumora::maintenance
