#include "platform/files.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QTemporaryFile>
#include <cerrno>

#include "platform/code_page.h"
#include "platform/error.h"
#include "platform/text.h"

namespace lumora {
namespace {

/// An editor that saves as UTF-8 may say so with a byte-order mark.
QString decoded(const QByteArray& bytes) {
    constexpr QByteArrayView mark = "\xEF\xBB\xBF";
    return bytes.startsWith(mark) ? QString::fromUtf8(bytes.sliced(mark.size())) : decode_936(bytes);
}

/// Why writing `file` at `path` failed, in the user's words. `cause` is the errno that the failed step left: after a
/// short write Qt knows no more than "Unknown error".
QString write_failure(const QString& path, const QFileDevice& file, int cause) {
    switch (cause) {
        case ENOSPC:
        case EDQUOT: return "磁盘已满";
        case EROFS: return "磁盘是只读的，无法写入";
        case EACCES:
        case EPERM:
            return QFileInfo::exists(path) && !QFileInfo(path).isWritable() ? "文件是只读的" : "没有写入此文件夹的权限";
        case EFBIG: return "文件超出系统允许的大小";
        case EIO: return "磁盘读写出错";
        case ENAMETOOLONG: return "文件名太长";
        case ENOTDIR: return "路径中有同名的文件，无法建立文件夹";
        case EISDIR: return "已有同名的文件夹";
        case ENOENT: return "文件夹不存在，也无法建立";
        case EMFILE:
        case ENFILE: return "同时打开的文件太多";
        case EBUSY:
        case ETXTBSY: return "文件正被使用";
        default: return file.errorString();
    }
}

QString save_failure(const QString& path, const QFileDevice& file, int cause) {
    return QString("无法保存文件 %1：%2").arg(path, write_failure(path, file, cause));
}

}  // namespace

QByteArray read_bytes(const QString& path) {
    QFile file(path);
    if (file.open(QIODevice::ReadOnly)) {
        QByteArray bytes = file.readAll();
        if (file.error() == QFile::NoError) return bytes;
    }
    throw Error(QString("无法读取文件 %1：%2").arg(path, file.errorString()));
}

void write_bytes(const QString& path, QByteArrayView bytes) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    errno = 0;  // from here on, a failed step leaves its own cause
    QSaveFile file(path);
    // Unbuffered, because a failure while flushing a buffer would go unnoticed and the cut file be kept.
    const bool saved = file.open(QIODevice::WriteOnly | QIODevice::Unbuffered) &&
                       (bytes.isEmpty() || file.write(bytes.data(), bytes.size()) == bytes.size()) && file.commit();
    if (!saved) throw Error(save_failure(path, file, errno));
}

QString read_text(const QString& path) {
    return decoded(read_bytes(path)).replace("\r\n", "\n");
}

void write_text(const QString& path, const QString& text) {
    write_bytes(path, encode_936(QString(text).replace("\r\n", "\n").replace("\n", "\r\n")));
}

QStringList read_lines(const QString& path) {
    return split_lines(decoded(read_bytes(path)));
}

void write_lines(const QString& path, const QStringList& lines) {
    write_text(path, lines.isEmpty() ? QString() : lines.join('\n') + '\n');
}

QString with_extension(const QString& path, const QString& extension) {
    return QFileInfo(path).fileName().contains(extension, Qt::CaseInsensitive) ? path : path + extension;
}

void delete_folder(const QString& path) {
    if (!path.isEmpty()) QDir(path).removeRecursively();
}

QString why_nothing_can_be_saved_in(const QString& folder) {
    QDir().mkpath(folder);
    QTemporaryFile probe(QDir(folder).filePath("probe"));
    errno = 0;
    if (probe.open() && probe.write("0", 1) == 1 && probe.flush()) return {};
    return write_failure(probe.fileName(), probe, errno);
}

}  // namespace lumora
