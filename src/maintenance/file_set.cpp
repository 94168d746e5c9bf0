#include "maintenance/file_set.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QMap>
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

}  // namespace

void write_all_or_none(const FileSet& files) {
    // Each file is written beside its place before any takes it, so that a full disk stops them all unchanged.
    std::vector<std::unique_ptr<PreparedWrite>> written;
    std::vector<std::pair<QString, std::optional<QByteArray>>> before;
    for (const auto& [path, bytes] : files) {
        before.emplace_back(path, QFile::exists(path) ? std::optional(read_bytes(path)) : std::nullopt);
        written.push_back(std::make_unique<PreparedWrite>(path, bytes));
    }
    std::size_t placed = 0;
    try {
        for (; placed < written.size(); ++placed) written[placed]->commit();
    } catch (const Error& error) {
        written.clear();  // which frees the room that the others took
        QStringList lost;
        for (const auto& [path, old] : std::views::reverse(std::span(before).first(placed))) {
            try {
                if (old) {
                    write_bytes(path, *old);
                } else if (!QFile::remove(path) && QFile::exists(path)) {
                    lost << path;
                }
            } catch (const Error&) {
                lost << path;
            }
        }
        if (!lost.isEmpty()) throw PartlyWritten(error.message() + "\n以下文件未能复原：" + lost.join("，"));
        throw;
    }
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
