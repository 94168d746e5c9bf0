#include "maintenance/file_set.h"

#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QMap>
#include <QSet>
#include <algorithm>
#include <array>
#include <cerrno>
#include <climits>
#include <filesystem>
#include <memory>
#include <optional>
#include <ranges>
#include <span>

#include "platform/error.h"
#include "platform/files.h"
#include "platform/run_lock.h"
#include "platform/save_file.h"
#include "platform/text.h"

namespace lumora::maintenance {

namespace {

/// Where `replace_folder` builds the new folder, and where the old one goes while the new one takes its place.
struct Replacement {
    explicit Replacement(const QString& folder) : folder(resolved(folder)) {}
    /// A linked folder is replaced where it lies, so that the link stays.
    static QString resolved(const QString& folder) {
        QFileInfo place(QDir::cleanPath(QDir(folder).absolutePath()));
        for (int depth = 0; depth < 128 && place.isSymLink(); ++depth) place.setFile(place.symLinkTarget());
        return place.filePath();
    }
    QString folder;
    QString built = folder + ".lumora-new";
    QString replaced = folder + ".lumora-old";
};

Error rename_failure(const QString& from, const QString& to) {
    return Error(QString("无法将文件夹 %1 改名为 %2").arg(from, to));
}

std::filesystem::path native(const QString& path) {
    return QFile::encodeName(path).toStdString();
}

/// Copies what lies below `from`, except the files named in `skipped`. Links stay links, leading where they led, in the
/// words they were made with; a run's lock file is the same file in both.
void copy_folder(const QString& from, const QString& to, const QMap<QString, QByteArray>& skipped) {
    QDir().mkpath(to);
    const auto all = QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot;
    for (QDirIterator entry(from, all, QDirIterator::Subdirectories); entry.hasNext();) {
        const QFileInfo info(entry.next());
        const QString name = QDir(from).relativeFilePath(info.filePath()), target = to + '/' + name;
        if (skipped.contains(name)) continue;
        if (info.isSymLink()) {
            std::error_code failure;
            std::filesystem::copy_symlink(native(info.filePath()), native(target), failure);
            if (failure) throw Error("无法复制链接 " + info.filePath());
        } else if (info.isDir()) {
            QDir().mkpath(target);
        } else if (info.fileName() == run_lock_name) {
            // The run holds its lock on this very file, which must stay held in the new folder. Where the file system
            // makes no second name for a file, the next start makes a new one.
            std::error_code failure;
            std::filesystem::create_hard_link(native(info.filePath()), native(target), failure);
        } else if (info.isFile()) {
            write_bytes(target, read_bytes(info.filePath()));
        }
    }
}

/// A step towards a whole set of files, which may be taken again: the next start takes again the steps that a kill cut
/// short, and those that were taken before it change nothing.
struct Step {
    enum Kind {
        rename,  ///< puts `path` in the place of `to`, unless it has gone there already
        remove,  ///< removes a file
        folder,  ///< removes a folder that the writes made, unless something but temporary files stands in it
        merge,   ///< as `rename`, with the lines that the list at `to` holds and `path` lacks (`SetJournal::list`)
    };
    Kind kind;
    QString path;
    QString to = {};
};

constexpr std::array<const char*, 4> step_names{"rename", "remove", "folder", "merge"};

bool has_target(Step::Kind kind) {
    return kind == Step::rename || kind == Step::merge;
}

/// The most bytes of a journal of a set of `files`: each file takes at most two steps, its own and the top of the
/// folders that its write makes, and a step names at most two paths. A path climbs from the journal's folder at most
/// as far as that lies deep, and leads on to a place that the system names, each in fewer than PATH_MAX bytes, which
/// percent-encoding may triple. In whole megabytes, for the user to read.
qint64 most_journal_bytes(std::size_t files) {
    constexpr qint64 longest_path = 3 * 3 * PATH_MAX, longest_step = sizeof "rename" + 2 * longest_path + 2;
    constexpr qint64 megabyte = 1 << 20;
    return (2 * qint64(files) * longest_step / megabyte + 1) * megabyte;
}

/// Where `write_all_or_none` writes down the steps that lead from where the files stand to a whole set, before it takes
/// them. The paths are kept relative to the journal's folder as written, so that they hold where the user moved the
/// folder; a path is kept as its bytes on disk, percent-encoded.
class Journal {
public:
    explicit Journal(const SetJournal& place) : place_(place), base_(QFileInfo(place.path).absolutePath()) {}

    void write(const std::vector<Step>& steps) const {
        QByteArray lines;
        for (const Step& step : steps) {
            lines += step_names[step.kind] + (' ' + encoded(step.path));
            if (has_target(step.kind)) lines += ' ' + encoded(step.to);
            lines += "\r\n";
        }
        write_bytes(place_.path, lines);
    }

    /// Nothing of a journal is taken unless all of it reads as a write of the set wrote it: each step whole, and naming
    /// only what the set may hold.
    std::vector<Step> read() const {
        const QFileInfo entry(place_.path);
        if (entry.isSymLink() || !entry.isFile()) throw DamagedJournal("此处不是文件");
        const qint64 most = most_journal_bytes(place_.most_files);
        if (entry.size() > most) throw DamagedJournal(QString("大于%1MB").arg(most >> 20));
        std::vector<Step> steps;
        const QList<QByteArray> lines = read_bytes(place_.path).split('\n');
        for (qsizetype line = 0; line < lines.size(); ++line) {
            const QList<QByteArray> words = lines[line].trimmed().split(' ');
            if (words == QList<QByteArray>{""}) continue;
            const auto kind =
                std::ranges::find(step_names, words[0], [](const char* name) { return QByteArray(name); });
            const DamagedJournal damaged(QString("第%1行").arg(line + 1));
            if (kind == step_names.end()) throw damaged;
            Step step{Step::Kind(kind - step_names.begin()), decoded(words.value(1))};
            if (words.size() != (has_target(step.kind) ? 3 : 2)) throw damaged;
            if (has_target(step.kind)) step.to = decoded(words[2]);
            if (const QByteArray word = misplaced(step, words); !word.isEmpty()) {
                throw DamagedJournal(QString("第%1行：不允许的文件名：%2").arg(line + 1).arg(as_path(word)));
            }
            steps.push_back(step);
        }
        return steps;
    }

    /// What is left of a journal whose steps are all taken, or that leads nowhere, goes.
    void remove() const { QFile::remove(place_.path); }

private:
    QByteArray encoded(const QString& path) const {
        return QFile::encodeName(QDir(base_).relativeFilePath(QFileInfo(path).absoluteFilePath())).toPercentEncoding();
    }
    static QString as_path(const QByteArray& word) { return QFile::decodeName(QByteArray::fromPercentEncoding(word)); }
    QString decoded(const QByteArray& word) const { return QDir::cleanPath(QDir(base_).filePath(as_path(word))); }

    /// The word of a path in `step` that no write of the set would name there; empty when there is none. A file is
    /// put in place only from a temporary file beside it, and only the list is merged.
    QByteArray misplaced(const Step& step, const QList<QByteArray>& words) const {
        switch (step.kind) {
            case Step::rename:
            case Step::merge:
                if (!is_temporary_file_of(step.path, step.to)) return words[1];
                if (!place_.holds(step.to)) return words[2];
                if (step.kind == Step::merge && step.to != QDir::cleanPath(place_.list)) return words[2];
                return {};
            case Step::remove:
                // a file that the set put in place, or one that waited to take its place
                if (place_.holds(step.path)) return {};
                if (is_temporary_file_name(QFileInfo(step.path).fileName()) &&
                    place_.holds(temporary_file_target(step.path))) {
                    return {};
                }
                return words[1];
            case Step::folder: return place_.holds(step.path) ? QByteArray() : words[1];
        }
        return words[1];
    }

    const SetJournal& place_;
    QString base_;
};

/// Puts `from`, a list of names a line, in the place of the list at `to`, with the lines of what stands there that it
/// lacks, which another writer may have added meanwhile. Taken again after a kill, it writes the same lines.
void merge_list(const QString& from, const QString& to, const SetJournal& place) {
    if (!entry_exists(from)) return;
    const QByteArray listed = read_bytes(from);
    QByteArray lacking;
    if (const QFileInfo standing(to); standing.isFile() && !standing.isSymLink()) {
        const QList<QByteArray> listed_lines = split_byte_lines(listed);
        QSet<QByteArray> lines(listed_lines.begin(), listed_lines.end());
        // in the order in which they stand there, each once
        for (const QByteArray& line : split_byte_lines(read_bytes(to))) {
            if (!line.trimmed().isEmpty() && !lines.contains(line)) {
                lacking += line + "\r\n";
                lines << line;
            }
        }
    }
    if (lacking.isEmpty()) {
        if (!rename_entry(from, to)) {
            throw Error(QString("无法保存文件 %1：%2").arg(place.named(to), failure_cause(to, errno)));
        }
        return;
    }
    const bool ended = listed.isEmpty() || listed.endsWith('\n') || listed.endsWith('\r');
    PreparedWrite(to, listed + (ended ? "" : "\r\n") + lacking).commit();
    QFile::remove(from);  // else the start's clean-up removes it
}

/// Removes a folder that the writes made, with the folders below it, unless something but temporary files stands in
/// it, as a file that a later write put there: then all of it stays.
void remove_made_folder(const QString& path) {
    const QFileInfo top(path);
    if (!top.isDir() || top.isSymLink()) return;
    QStringList temporary, folders{path};
    const auto all = QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot;
    for (QDirIterator entry(path, all, QDirIterator::Subdirectories); entry.hasNext();) {
        const QFileInfo found = entry.nextFileInfo();
        if (found.isDir() && !found.isSymLink()) {
            folders << found.filePath();
        } else if (is_temporary_file_name(found.fileName())) {
            temporary << found.filePath();
        } else {
            return;
        }
    }
    for (const QString& file : temporary) clear_temporary_name(file);
    std::ranges::sort(folders, std::greater{}, &QString::size);  // which puts each folder before the one that holds it
    for (const QString& folder : folders) QDir().rmdir(folder);
}

void carry_out(const std::vector<Step>& steps, const SetJournal& place) {
    for (const Step& step : steps) {
        const QFileInfo entry(step.path);
        switch (step.kind) {
            case Step::rename:
                if (entry_exists(step.path) && !rename_entry(step.path, step.to)) {
                    throw Error(
                        QString("无法保存文件 %1：%2").arg(place.named(step.to), failure_cause(step.to, errno)));
                }
                break;
            case Step::merge: merge_list(step.path, step.to, place); break;
            case Step::remove:
                if (entry.isDir() && !entry.isSymLink()) break;  // which is no file of the set's
                if (entry_exists(step.path) && ::unlink(QFile::encodeName(step.path).constData()) != 0) {
                    const QString cause = failure_cause(step.path, errno), target = temporary_file_target(step.path);
                    if (target.isEmpty())
                        throw Error(QString("无法删除文件 %1：%2").arg(place.named(step.path), cause));
                    throw Error(QString("无法删除为 %1 写下的临时文件：%2").arg(place.named(target), cause));
                }
                break;
            case Step::folder: remove_made_folder(step.path); break;
        }
    }
}

/// The folders that writing `files` makes, each by the topmost one of those on the way to a file.
QStringList made_folders(const FileSet& files) {
    QSet<QString> tops;
    for (const auto& [path, bytes] : files) {
        QString top;
        for (QString folder = QDir::cleanPath(QFileInfo(path).absolutePath()); !entry_exists(folder);
             folder = QFileInfo(folder).path()) {
            top = folder;
        }
        if (!top.isEmpty()) tops << top;
    }
    return tops.values();
}

}  // namespace

void write_all_or_none(const FileSet& files, const SetJournal& place) {
    finish_all_or_none(place);
    const Journal journal(place);
    // The folders that the writes make go again unless the files take their places; should a kill come first, the
    // next start removes them.
    std::vector<Step> unmade;
    for (const QString& folder : made_folders(files)) unmade.push_back({Step::folder, folder});
    if (!unmade.empty()) journal.write(unmade);

    // Each file is written beside its place before any takes it, so that a full disk stops them all unchanged.
    std::vector<std::unique_ptr<PreparedWrite>> written;
    std::vector<std::optional<QByteArray>> before;
    std::vector<Step> placing;
    try {
        for (const auto& [path, bytes] : files) {
            before.push_back(QFile::exists(path) ? std::optional(read_bytes(path)) : std::nullopt);
            written.push_back(std::make_unique<PreparedWrite>(path, bytes));
        }
        for (const auto& file : written) {
            file->sync();
            const bool list = QDir::cleanPath(file->final_path()) == QDir::cleanPath(place.list);
            placing.push_back({list ? Step::merge : Step::rename, file->temporary_path(), file->final_path()});
        }
        // From here on, the next start puts them in place, or the way back below takes them away.
        journal.write(placing);
    } catch (const Error&) {
        written.clear();  // which frees the room that the others took
        carry_out(unmade, place);
        journal.remove();
        throw;
    }
    for (const auto& file : written) file->keep();

    std::size_t placed = 0;
    try {
        for (; placed < written.size(); ++placed) {
            if (placing[placed].kind == Step::merge) {
                merge_list(placing[placed].path, placing[placed].to, place);
            } else {
                written[placed]->commit();  // which the sync above has made last already
            }
        }
    } catch (const Error& error) {
        // The way back is written down before it is taken, with the old files beside their places, so that a kill on
        // the way back leaves it to the next start too.
        std::vector<std::unique_ptr<PreparedWrite>> old_files;
        std::vector<Step> back;
        try {
            for (std::size_t file = 0; file < placed; ++file) {
                if (!before[file]) {
                    back.push_back({Step::remove, written[file]->final_path()});
                    continue;
                }
                old_files.push_back(std::make_unique<PreparedWrite>(files[file].first, *before[file]));
                old_files.back()->sync();
                back.push_back({Step::rename, old_files.back()->temporary_path(), old_files.back()->final_path()});
            }
            for (std::size_t file = placed; file < written.size(); ++file) {
                back.push_back({Step::remove, written[file]->temporary_path()});
            }
            back.insert(back.end(), unmade.begin(), unmade.end());
            journal.write(back);
        } catch (const Error&) {
            throw PartlyWritten(error.message() + "\n已写入的文件未能复原，软件下次启动时将写完其余的文件。");
        }
        for (const auto& file : old_files) file->keep();
        try {
            carry_out(back, place);
        } catch (const Error& failure) {
            throw PartlyWritten(error.message() + '\n' + failure.message() + "\n软件下次启动时将复原其余的文件。");
        }
        journal.remove();
        throw;
    }
    journal.remove();
}

void finish_all_or_none(const SetJournal& place) {
    // A journal that cannot be looked for may be there, and need the files that it names.
    struct stat entry {};
    if (::lstat(QFile::encodeName(place.path).constData(), &entry) != 0) {
        if (errno == ENOENT || errno == ENOTDIR) return;
        const QString cause = errno == EACCES ? "没有读取此文件夹的权限" : failure_cause(place.path, errno);
        throw Error(QString("无法读取文件 %1：%2").arg(place.named(place.path), cause));
    }
    const Journal journal(place);
    carry_out(journal.read(), place);
    journal.remove();
}

namespace {

/// A folder itself, not a link to one.
bool is_folder(const QString& path) {
    const QFileInfo entry(path);
    return entry.isDir() && !entry.isSymLink();
}

/// What stands for a folder while a replacement of it is cut short: the folder, or else its new one or its old one.
QString standing_for(const QString& folder) {
    const Replacement places(folder);
    for (const QString& place : {places.folder, places.built, places.replaced}) {
        if (is_folder(place)) return place;
    }
    return places.folder;
}

}  // namespace

FolderGroup::FolderGroup(const QString& folder, const QStringList& own) {
    add({}, Replacement::resolved(folder));
    if (real_.front().isEmpty()) return;  // links in a circle, which hold nothing
    QStringList names = own;
    names.removeDuplicates();
    std::ranges::sort(names, {}, &QString::size);  // a folder before those that it holds
    for (const QString& name : names) {
        // Its link lies in the nearest member that holds it as written.
        const auto nearest = std::ranges::max_element(members_, {}, [&](const Member& member) {
            return member.name.isEmpty() || is_or_lies_below(member.name, name) ? member.name.size() : -1;
        });
        const QString rest = nearest->name.isEmpty() ? name : name.sliced(nearest->name.size() + 1);
        const QString lies_at = followed_path(standing_for(nearest->lies_at) + '/' + rest);
        if (lies_at.isEmpty()) continue;
        const bool apart = std::ranges::none_of(std::views::iota(std::size_t(0), members_.size()), [&](std::size_t m) {
            const Replacement places(members_[m].lies_at);
            return is_or_lies_below(lies_at, real_[m]) || is_or_lies_below(real_[m], lies_at) ||
                   is_or_lies_below(followed_path(places.built), lies_at) ||
                   is_or_lies_below(followed_path(places.replaced), lies_at);
        });
        const Replacement places(lies_at);
        if (apart && (is_folder(places.folder) || is_folder(places.built) || is_folder(places.replaced))) {
            add(name, lies_at);
        }
    }
}

void FolderGroup::add(const QString& name, const QString& lies_at) {
    members_.push_back({name, lies_at});
    real_.push_back(followed_path(lies_at));
}

std::optional<std::pair<std::size_t, QString>> FolderGroup::place_of(const QString& path) const {
    const QString real = followed_path(path);
    for (std::size_t member = 0; member < members_.size(); ++member) {
        const QString& folder = real_[member];
        const QString below = folder.endsWith('/') ? folder : folder + '/';
        if (!folder.isEmpty() && real.startsWith(below) && real.size() > below.size()) {
            return std::pair(member, real.sliced(below.size()));
        }
    }
    return std::nullopt;
}

namespace {

std::vector<Replacement> replacements_of(const FolderGroup& group) {
    std::vector<Replacement> places;
    for (const FolderGroup::Member& member : group.members()) places.emplace_back(member.lies_at);
    return places;
}

}  // namespace

void replace_folder(const QString& folder, const FileSet& files, const QStringList& own) {
    finish_folder_replacement(folder, own);
    QDir().mkpath(Replacement(folder).folder);
    const FolderGroup group(folder, own);
    const std::vector<Replacement> places = replacements_of(group);
    // A file reached through a link inside the folder is written where the link leads in the new folder of the group,
    // since a write through the link itself would change the old one.
    std::vector<QMap<QString, QByteArray>> placed(places.size());
    for (const auto& [path, bytes] : files) {
        const auto place = group.place_of(path);
        if (!place) throw Error("不允许的文件名：" + path);
        placed[place->first][place->second] = bytes;
    }
    try {
        for (std::size_t member = 0; member < places.size(); ++member) {
            const Replacement& place = places[member];
            copy_folder(place.folder, place.built, placed[member]);
            for (const auto& [name, bytes] : placed[member].asKeyValueRange())
                write_bytes(place.built + '/' + name, bytes);
        }
    } catch (const Error&) {
        for (const Replacement& place : places) delete_folder(place.built);
        throw;
    }
    // The old ones are set aside only once every new one is whole, so that a start which finds any set aside puts every
    // new one in place.
    std::size_t aside = 0, in_place = 0;
    try {
        for (; aside < places.size(); ++aside) {
            if (!QDir().rename(places[aside].folder, places[aside].replaced)) {
                throw rename_failure(places[aside].folder, places[aside].replaced);
            }
        }
        for (; in_place < places.size(); ++in_place) {
            if (!QDir().rename(places[in_place].built, places[in_place].folder)) {
                throw rename_failure(places[in_place].built, places[in_place].folder);
            }
        }
    } catch (const Error&) {
        // Each old one comes back, once its new one, where that had taken its place, went beside it again. Should one
        // not come back, the next start puts every new one in place.
        bool back = true;
        for (std::size_t member = 0; member < aside && back; ++member) {
            const Replacement& place = places[member];
            back = (member >= in_place || QDir().rename(place.folder, place.built)) &&
                   QDir().rename(place.replaced, place.folder);
        }
        if (back) {
            for (const Replacement& place : places) delete_folder(place.built);
        }
        throw;
    }
    for (const Replacement& place : places) delete_folder(place.replaced);
}

/// The old folders of a group are set aside only once every new one is whole: so where any old one lies aside, every
/// new one is whole and takes its place, and where none does, the new ones may be cut short and go. A new one that took
/// its place, or an old one that came back, lies there alone.
void finish_folder_replacement(const QString& folder, const QStringList& own) {
    const std::vector<Replacement> places = replacements_of(FolderGroup(folder, own));
    // Only a folder at these names is the program's; whatever else stands there goes as it stands, and a link there
    // neither takes the folder's place nor has what it leads to deleted.
    for (const Replacement& place : places) {
        clear_temporary_name(place.built);
        clear_temporary_name(place.replaced);
    }
    const bool set_aside =
        std::ranges::any_of(places, [](const Replacement& place) { return QFileInfo(place.replaced).isDir(); });
    for (const Replacement& place : set_aside ? std::span(places) : std::span<const Replacement>()) {
        const bool built = QFileInfo(place.built).isDir(), replaced = QFileInfo(place.replaced).isDir();
        // One of the group that was not yet set aside is, since its new one is whole too.
        if (built && !replaced && QFileInfo::exists(place.folder) && !QDir().rename(place.folder, place.replaced)) {
            throw rename_failure(place.folder, place.replaced);
        }
        const QString& whole = built ? place.built : place.replaced;
        if ((built || replaced) && !QFileInfo::exists(place.folder) && !QDir().rename(whole, place.folder)) {
            throw rename_failure(whole, place.folder);
        }
    }
    for (const Replacement& place : places) {
        delete_folder(place.built);
        delete_folder(place.replaced);
    }
}

}  // namespace lumora::maintenance
