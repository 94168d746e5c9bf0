#include "platform/save_file.h"

#include <unistd.h>

#include <QDirIterator>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSaveFile>
#include <cerrno>
#include <system_error>

#include "platform/files.h"

namespace lumora {
namespace {

constexpr QLatin1StringView temporary_suffix(".lumora-tmp");
constexpr qsizetype random_part = sizeof ".XXXXXX" - 1;

QString random_letters(int count) {
    static constexpr QLatin1StringView letters("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789");
    QString chosen;
    for (int letter = 0; letter < count; ++letter)
        chosen += letters[QRandomGenerator::global()->bounded(letters.size())];
    return chosen;
}

/// A file's name cut so that a temporary name made from it fits the file system's limit of 255 bytes.
QString shortened_name(QString name) {
    constexpr qsizetype most = 255 - random_part - temporary_suffix.size();
    while (QFile::encodeName(name).size() > most) name.chop(name.size() > 1 && name.back().isLowSurrogate() ? 2 : 1);
    return name;
}

}  // namespace

SaveFile::~SaveFile() {
    if (created_ && !committed_ && !kept_) remove();
}

bool SaveFile::open(OpenMode mode) {
    // As QSaveFile does: a link is followed, and a file that may not be written is not replaced.
    QFileInfo existing(path_);
    for (int depth = 0; depth < 128 && existing.isSymLink(); ++depth) existing.setFile(existing.symLinkTarget());
    if (existing.isDir()) {
        setErrorString(QSaveFile::tr("Filename refers to a directory"));
        return false;
    }
    if (existing.exists() && !existing.isWritable()) {
        setErrorString(QSaveFile::tr("Existing file %1 is not writable").arg(path_));
        return false;
    }
    final_path_ = existing.filePath();
    const QString temporary_base =
        final_path_.first(final_path_.size() - existing.fileName().size()) + shortened_name(existing.fileName());
    for (int attempt = 0; attempt < 100 && !created_; ++attempt) {
        setFileName(temporary_base + '.' + random_letters(6) + temporary_suffix);
        created_ = QFile::open(mode | NewOnly);
        const int cause = errno;  // why the file could not be made: a read-only disk, a full one ...
        if (!created_ && !exists()) {
            errno = cause;  // which looking for the file has overwritten
            return false;
        }
    }
    if (created_ && existing.exists()) setPermissions(existing.permissions());
    return created_;
}

void SaveFile::sync() {
    // Errors are ignored, as QSaveFile does: not every file system can sync.
    if (!isOpen() || !flush()) return;
    ::fsync(handle());
    synced_ = true;
}

qint64 SaveFile::writeData(const char* data, qint64 length) {
    synced_ = false;
    return QFile::writeData(data, length);
}

bool SaveFile::commit() {
    if (!created_ || !isOpen()) return false;
    if (!synced_) sync();
    close();
    if (error() != NoError) return false;
    if (!rename_entry(fileName(), final_path_)) {
        setErrorString(QString::fromStdString(std::generic_category().message(errno)));
        return false;
    }
    committed_ = true;
    return true;
}

QString temporary_file_template(const QString& path) {
    return path + ".XXXXXX" + temporary_suffix;
}

bool is_temporary_file_name(const QString& name) {
    static const QRegularExpression temporary_name(R"(^.+\.[A-Za-z0-9]{6}\.lumora-tmp$)");
    return temporary_name.match(name).hasMatch();
}

bool is_temporary_file_of(const QString& temporary, const QString& path) {
    const QFileInfo waiting(temporary), file(path);
    return waiting.path() == file.path() && is_temporary_file_name(waiting.fileName()) &&
           QFileInfo(temporary_file_target(temporary)).fileName() == shortened_name(file.fileName());
}

QString temporary_file_target(const QString& path) {
    if (!is_temporary_file_name(QFileInfo(path).fileName())) return {};
    return path.chopped(random_part + temporary_suffix.size());
}

void clear_temporary_name(const QString& path) {
    const QFileInfo standing(path);
    if (!standing.isDir() || standing.isSymLink()) QFile::remove(path);  // unlinks a link itself
}

void remove_cut_saves(const QString& folder) {
    const QStringList candidates{'*' + temporary_suffix};
    // Links that lead to nothing, and pipes, are listed only with the system's entries.
    const auto entries = QDir::AllEntries | QDir::Hidden | QDir::System;
    for (QDirIterator entry(folder, candidates, entries, QDirIterator::Subdirectories); entry.hasNext();) {
        if (is_temporary_file_name(entry.next().section('/', -1))) clear_temporary_name(entry.filePath());
    }
}

}  // namespace lumora
