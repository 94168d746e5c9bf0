#include "maintenance/file_set.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QMap>
#include <QSet>
#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <memory>
#include <optional>
#include <ranges>
#include <span>

#include "platform/error.h"
#include "platform/files.h"
#include "platform/save_file.h"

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
/// words they were made with.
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
        folder,  ///< removes a folder that holds no more than temporary files
    };
    Kind kind;
    QString path;
    QString to = {};
};

constexpr std::array<const char*, 3> step_names{"rename", "remove", "folder"};

/// Where `write_all_or_none` writes down the steps that lead from where the files stand to a whole set, before it takes
/// them. The paths are kept relative to the journal's folder as written, so that they hold where the user moved the
/// folder; a path is kept as its bytes on disk, percent-encoded.
class Journal {
public:
    explicit Journal(const QString& path) : path_(path), base_(QFileInfo(path).absolutePath()) {}

    void write(const std::vector<Step>& steps) const {
        QByteArray lines;
        for (const Step& step : steps) {
            lines += step_names[step.kind] + (' ' + encoded(step.path));
            if (step.kind == Step::rename) lines += ' ' + encoded(step.to);
            lines += "\r\n";
        }
        write_bytes(path_, lines);
    }

    /// Throws when the journal is damaged, which it sets aside.
    std::vector<Step> read() const {
        const QFileInfo entry(path_);
        if (entry.isSymLink() || !entry.isFile()) throw damaged("此处不是文件");
        std::vector<Step> steps;
        const QList<QByteArray> lines = read_bytes(path_).split('\n');
        for (qsizetype line = 0; line < lines.size(); ++line) {
            const QList<QByteArray> words = lines[line].trimmed().split(' ');
            if (words == QList<QByteArray>{""}) continue;
            const auto kind =
                std::ranges::find(step_names, words[0], [](const char* name) { return QByteArray(name); });
            if (kind == step_names.end() || words.size() != (kind == step_names.begin() + Step::rename ? 3 : 2)) {
                throw damaged(QString("第%1行").arg(line + 1));
            }
            Step step{Step::Kind(kind - step_names.begin()), decoded(words[1])};
            if (step.kind == Step::rename) step.to = decoded(words[2]);
            steps.push_back(step);
        }
        return steps;
    }

    /// What is left of a journal whose steps are all taken, or that leads nowhere, goes.
    void remove() const { QFile::remove(path_); }

private:
    QByteArray encoded(const QString& path) const {
        return QFile::encodeName(QDir(base_).relativeFilePath(QFileInfo(path).absoluteFilePath())).toPercentEncoding();
    }
    QString decoded(const QByteArray& word) const {
        return QDir::cleanPath(QDir(base_).filePath(QFile::decodeName(QByteArray::fromPercentEncoding(word))));
    }
    Error damaged(const QString& reason) const {
        const QString added = renamed_bad(path_);
        if (added.isEmpty()) return Error(QString("文件 %1 已损坏（%2），且无法改名保留。").arg(path_, reason));
        return Error(QString("文件 %1 已损坏（%2），已改名为 %3 保留。").arg(path_, reason, path_ + added));
    }

    QString path_;
    QString base_;
};

void carry_out(const std::vector<Step>& steps) {
    for (const Step& step : steps) {
        const QFileInfo entry(step.path);
        switch (step.kind) {
            case Step::rename:
                if (entry_exists(step.path) && !rename_entry(step.path, step.to)) {
                    throw Error(QString("无法将文件 %1 改名为 %2：%3")
                                    .arg(step.path, step.to, QString::fromLocal8Bit(std::strerror(errno))));
                }
                break;
            case Step::remove:
                if (entry.isDir() && !entry.isSymLink()) break;  // which is no file of the set's
                if (entry_exists(step.path) && !QFile::remove(step.path)) throw Error("无法删除文件 " + step.path);
                break;
            case Step::folder:
                if (!entry.isDir() || entry.isSymLink()) break;
                for (const QString& name :
                     QDir(step.path).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot)) {
                    if (is_temporary_file_name(name)) clear_temporary_name(step.path + '/' + name);
                }
                QDir().rmdir(step.path);  // unless something else stands in it
                break;
        }
    }
}

/// The folders that writing `files` makes, deepest first, as written.
QStringList missing_folders(const FileSet& files) {
    QSet<QString> missing;
    for (const auto& [path, bytes] : files) {
        for (QString folder = QDir::cleanPath(QFileInfo(path).absolutePath()); !entry_exists(folder);
             folder = QFileInfo(folder).path()) {
            missing << folder;
        }
    }
    QStringList deepest_first = missing.values();
    std::ranges::sort(deepest_first, std::greater{}, &QString::size);
    return deepest_first;
}

}  // namespace

void write_all_or_none(const FileSet& files, const QString& journal_path) {
    finish_all_or_none(journal_path);
    const Journal journal(journal_path);
    // The folders that the writes make go again unless the files take their places; should a kill come first, the
    // next start removes them.
    std::vector<Step> unmade;
    for (const QString& folder : missing_folders(files)) unmade.push_back({Step::folder, folder});
    if (!unmade.empty()) journal.write(unmade);

    // Each file is written beside its place before any takes it, so that a full disk stops them all unchanged.
    std::vector<std::unique_ptr<PreparedWrite>> written;
    std::vector<std::optional<QByteArray>> before;
    try {
        for (const auto& [path, bytes] : files) {
            before.push_back(QFile::exists(path) ? std::optional(read_bytes(path)) : std::nullopt);
            written.push_back(std::make_unique<PreparedWrite>(path, bytes));
        }
        std::vector<Step> placing;
        for (const auto& file : written) {
            file->sync();
            placing.push_back({Step::rename, file->temporary_path(), file->final_path()});
        }
        // From here on, the next start puts them in place, or the way back below takes them away.
        journal.write(placing);
    } catch (const Error&) {
        written.clear();  // which frees the room that the others took
        carry_out(unmade);
        journal.remove();
        throw;
    }
    for (const auto& file : written) file->keep();

    std::size_t placed = 0;
    try {
        for (; placed < written.size(); ++placed) written[placed]->commit();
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
            carry_out(back);
        } catch (const Error& failure) {
            throw PartlyWritten(error.message() + '\n' + failure.message() + "\n软件下次启动时将复原其余的文件。");
        }
        journal.remove();
        throw;
    }
    journal.remove();
}

void finish_all_or_none(const QString& journal_path) {
    if (!entry_exists(journal_path)) return;
    const Journal journal(journal_path);
    carry_out(journal.read());
    journal.remove();
}

namespace {

/// Whether `path` lies below `folder`, or is it; both followed through their links.
bool holds(const QString& folder, const QString& path) {
    return path == folder || path.startsWith(folder.endsWith('/') ? folder : folder + '/');
}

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
            return member.name.isEmpty() || holds(member.name, name) ? member.name.size() : -1;
        });
        const QString rest = nearest->name.isEmpty() ? name : name.sliced(nearest->name.size() + 1);
        const QString lies_at = followed_path(standing_for(nearest->lies_at) + '/' + rest);
        if (lies_at.isEmpty()) continue;
        const bool apart = std::ranges::none_of(std::views::iota(std::size_t(0), members_.size()), [&](std::size_t m) {
            const Replacement places(members_[m].lies_at);
            return holds(lies_at, real_[m]) || holds(real_[m], lies_at) ||
                   holds(followed_path(places.built), lies_at) || holds(followed_path(places.replaced), lies_at);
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
