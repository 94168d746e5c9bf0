#include "platform/files.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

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
    QSaveFile file(path);
    // Unbuffered, because a failure while flushing a buffer would go unnoticed and the cut file be kept.
    const bool saved = file.open(QIODevice::WriteOnly | QIODevice::Unbuffered) &&
                       (bytes.isEmpty() || file.write(bytes.data(), bytes.size()) == bytes.size()) && file.commit();
    if (!saved) throw Error(QString("无法保存文件 %1：%2").arg(path, file.errorString()));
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

}  // namespace lumora
