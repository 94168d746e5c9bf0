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
#include "platform/run_lock.h"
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

QString name_below(const QString& folder, const QString& path) {
    const QString real_folder = followed_path(folder), real = followed_path(path);
    const QString below = real_folder.endsWith('/') ? real_folder : real_folder + '/';
    if (real_folder.isEmpty() || !real.startsWith(below) || real.size() == below.size()) {
        throw Error("不允许的文件名：" + path);
    }
    return real.sliced(below.size());
}

void replace_folder(const QString& folder, const FileSet& files) {
    finish_folder_replacement(folder);
    const Replacement places(folder);
    QDir().mkpath(places.folder);
    // A file reached through a link inside the folder is written where the link leads in the new folder, since a write
    // through the link itself would change the old one.
    QMap<QString, QByteArray> placed;
    for (const auto& [path, bytes] : files) placed[name_below(places.folder, path)] = bytes;
    try {
        copy_folder(places.folder, places.built, placed);
        for (const auto& [name, bytes] : placed.asKeyValueRange()) write_bytes(places.built + '/' + name, bytes);
        if (!QDir().rename(places.folder, places.replaced)) throw rename_failure(places.folder, places.replaced);
    } catch (const Error&) {
        delete_folder(places.built);
        throw;
    }
    if (!QDir().rename(places.built, places.folder)) {
        // Should the old one not come back either, the next start puts the new one in place.
        if (QDir().rename(places.replaced, places.folder)) delete_folder(places.built);
        throw rename_failure(places.built, places.folder);
    }
    delete_folder(places.replaced);
}

/// The old folder is set aside only once the new one is whole; the new one is whole when it lies beside the old one
/// alone.
void finish_folder_replacement(const QString& folder) {
    const Replacement places(folder);
    // Only a folder at these names is the program's; whatever else stands there goes as it stands, and a link there
    // neither takes the folder's place nor has what it leads to deleted.
    clear_temporary_name(places.built);
    clear_temporary_name(places.replaced);
    const bool built = QFileInfo(places.built).isDir(), replaced = QFileInfo(places.replaced).isDir();
    const QString& whole = built ? places.built : places.replaced;
    if (replaced && !QFileInfo::exists(places.folder) && !QDir().rename(whole, places.folder)) {
        throw rename_failure(whole, places.folder);
    }
    delete_folder(places.built);
    delete_folder(places.replaced);
}

}  // namespace lumora::maintenance
