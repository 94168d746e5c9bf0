#include "platform/files.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryFile>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <vector>

#include "platform/code_page.h"
#include "platform/error.h"
#include "platform/save_file.h"
#include "platform/text.h"

namespace lumora {
namespace {

/// A clean absolute path with the links along it followed, as far as its folders exist; empty when links lead in a
/// circle.
QString resolved(QString path) {
    QString rest;
    for (int links = 0; links < 40;) {
        const QFileInfo entry(path);
        if (entry.exists()) {
            const QString real = entry.canonicalFilePath();
            return real == "/" && !rest.isEmpty() ? rest : real + rest;
        }
        if (entry.isSymLink()) {  // leads to nothing yet, but a write would follow it
            path = QDir::cleanPath(entry.symLinkTarget());
            ++links;
            continue;
        }
        const qsizetype cut = path.lastIndexOf('/');
        if (cut < 0) return {};
        rest.prepend(path.sliced(cut));
        path.truncate(std::max(cut, qsizetype(1)));
    }
    return {};
}

/// Lines end in LF in memory, wherever `line_end` ends them on disk (the CR of a CR LF goes, a CR alone becomes LF),
/// and in CR LF on disk. One pass each way: `QString::replace` takes seconds for the million lines of the largest
/// files.
QString with_lf(QString text) {
    QChar* const data = text.data();
    qsizetype kept = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const bool is_cr = data[i] == u'\r';
        data[kept] = is_cr ? QChar(u'\n') : data[i];
        kept += !is_cr || i + 1 == text.size() || data[i + 1] != u'\n';
    }
    text.truncate(kept);
    return text;
}

QString with_cr_lf(QStringView text) {
    QString lines;
    lines.reserve(text.size() + text.count(u'\n'));
    for (qsizetype start = 0; start < text.size();) {
        const qsizetype end = text.indexOf(u'\n', start);
        if (end < 0) {
            lines += text.sliced(start);
            break;
        }
        lines += text.sliced(start, end - start);
        lines += end > 0 && text[end - 1] == u'\r' ? u"\n" : u"\r\n";
        start = end + 1;
    }
    return lines;
}

/// The link on the way to `path` that leads to nothing, as to a disk taken away: a folder cannot be made below it,
/// and the system says no more than that something stands at its name. Empty where there is none.
QString link_to_nothing_on_way(const QString& path) {
    for (QString on_way = QDir::cleanPath(QFileInfo(path).absoluteFilePath());; on_way = QFileInfo(on_way).path()) {
        const QFileInfo entry(on_way);
        if (entry.isSymLink() && !entry.exists()) return on_way;
        if (entry.exists() || QFileInfo(on_way).path() == on_way) return {};
    }
}

/// Why a step on the file at `path` failed, in the user's words, from the errno that it left; empty for a cause that
/// has none here.
QString known_failure(const QString& path, int cause) {
    if (const QString link = cause == EEXIST ? link_to_nothing_on_way(path) : QString(); !link.isEmpty()) {
        return QString("文件夹 %1 是链接，指向 %2，但那里没有这个文件夹（所在的磁盘也许未接上）")
            .arg(link, followed_path(link));
    }
    switch (cause) {
        case ELOOP: return "路径中的链接经由其他链接又回到了自身";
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
        default: return {};
    }
}

/// Why writing `file` at `path` failed, in the user's words. `cause` is the errno that the failed step left: after a
/// short write Qt knows no more than "Unknown error".
QString write_failure(const QString& path, const QFileDevice& file, int cause) {
    const QString known = known_failure(path, cause);
    return known.isEmpty() ? file.errorString() : known;
}

constexpr const char* save_failure_start = "无法保存文件 ";

/// Those that live, the last made last.
std::vector<const UnstorableTextNotices*>& living_notices() {
    static std::vector<const UnstorableTextNotices*> notices;
    return notices;
}

void tell_unstorable(const QString& path, const QString& lacking) {
    if (!lacking.isEmpty() && !living_notices().empty())
        living_notices().back()->tell(unstorable_in_file(path, lacking) + "，读入时已去掉。");
}

/// The text of the file at `path` as it can be saved again.
QString storable_text(const QString& path, QByteArrayView bytes) {
    QString text = decode_file_text(bytes);
    if (!bytes.startsWith(utf8_byte_order_mark)) return text;  // what decodes from the code page encodes to it
    const QString lacking = unstorable_characters(text);
    if (lacking.isEmpty()) return text;
    tell_unstorable(path, lacking);
    return storable_part(text);
}

QString save_failure(const QString& path, const QFileDevice& file, int cause) {
    return QString("%1%2：%3").arg(save_failure_start, path, write_failure(path, file, cause));
}

/// Makes `folder` and the folders on its way; false when it cannot, with the cause that the system gave in errno, as
/// a file's failed step leaves it.
bool made_folder(const QString& folder) {
    std::error_code failure;
    std::filesystem::create_directories(QFile::encodeName(folder).toStdString(), failure);
    if (failure) errno = failure.value();
    return !failure;
}

Error refused_name(const QString& name) {
    return Error("不允许的文件名：" + name.left(200));
}

}  // namespace

QString lexically_confined_path(const QString& folder, const QString& name) {
    constexpr qsizetype longest_name = 255, longest_path = 4095;  // in bytes, as Linux file systems take them
    static const QRegularExpression drive_or_control(R"(^[A-Za-z]:|[\x00-\x1f])");
    const Error refused = refused_name(name);
    if (name.contains(drive_or_control)) throw refused;

    const QString root = QDir::cleanPath(QDir(folder).absolutePath());
    const QString below = root.endsWith('/') ? root : root + '/';
    // Qt takes a name that begins with ":" for a resource, and leaves it unjoined. Nor may the name below the folder
    // begin so, since that is how an archive would hold it.
    const QString path = QDir::cleanPath(QDir(root).filePath(QString(name).replace('\\', '/')));
    if (!path.startsWith(below) || path.size() == below.size() || path.sliced(below.size()).startsWith(':')) {
        throw refused;
    }
    if (QFile::encodeName(path).size() > longest_path) throw refused;
    for (const QString& part : path.sliced(below.size()).split('/')) {
        if (QFile::encodeName(part).size() > longest_name) throw refused;
    }
    return path;
}

QString confined_path(const QString& folder, const QString& name) {
    const QString path = lexically_confined_path(folder, name);
    const QString real_root = resolved(QDir::cleanPath(QDir(folder).absolutePath())), real = resolved(path);
    const QString real_below = real_root.endsWith('/') ? real_root : real_root + '/';
    if (real_root.isEmpty() || !real.startsWith(real_below) || real.size() == real_below.size()) {
        throw refused_name(name);
    }
    return path;
}

QString failure_cause(const QString& path, int cause) {
    const QString known = known_failure(path, cause);
    return known.isEmpty() ? QString::fromLocal8Bit(std::strerror(cause)) : known;
}

bool entry_exists(const QString& path) {
    const QFileInfo entry(path);
    return entry.exists() || entry.isSymLink();
}

bool rename_entry(const QString& from, const QString& to) {
    return ::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0;
}

QString renamed_bad(const QString& path) {
    QString added = ".bad";
    for (int copy = 2; entry_exists(path + added); ++copy) added = QString(".%1.bad").arg(copy);
    return rename_entry(path, path + added) ? added : QString();
}

bool is_or_lies_below(const QString& folder, const QString& path) {
    return path == folder || path.startsWith(folder.endsWith('/') ? folder : folder + '/');
}

QString followed_path(const QString& path) {
    return resolved(QDir::cleanPath(QFileInfo(path).absoluteFilePath()));
}

QByteArray read_bytes(const QString& path) {
    QFile file(path);
    if (file.open(QIODevice::ReadOnly)) {
        QByteArray bytes = file.readAll();
        if (file.error() == QFile::NoError) return bytes;
    }
    throw Error(QString("无法读取文件 %1：%2").arg(path, file.errorString()));
}

void write_bytes(const QString& path, QByteArrayView bytes) {
    PreparedWrite(path, bytes).commit();
}

PreparedWrite::PreparedWrite(const QString& path, QByteArrayView bytes)
    : path_(path), file_(std::make_unique<SaveFile>(path)) {
    errno = 0;  // from here on, a failed step leaves its own cause
    // Unbuffered, because a failure while flushing a buffer would go unnoticed and the cut file be kept.
    const bool written = made_folder(QFileInfo(path).absolutePath()) &&
                         file_->open(QIODevice::WriteOnly | QIODevice::Unbuffered) &&
                         (bytes.isEmpty() || file_->write(bytes.data(), bytes.size()) == bytes.size());
    if (!written) throw Error(save_failure(path, *file_, errno));
}

PreparedWrite::~PreparedWrite() = default;

void PreparedWrite::sync() {
    file_->sync();
}

void PreparedWrite::keep() {
    file_->keep();
}

QString PreparedWrite::temporary_path() const {
    return file_->fileName();
}

QString PreparedWrite::final_path() const {
    return file_->final_path();
}

void PreparedWrite::commit() {
    errno = 0;
    if (!file_->commit()) throw Error(save_failure(path_, *file_, errno));
}

QString read_text(const QString& path) {
    return with_lf(storable_text(path, read_bytes(path)));
}

void write_text(const QString& path, const QString& text) {
    write_bytes(path, text_file_bytes(path, text));
}

QByteArray text_file_bytes(const QString& path, const QString& text) {
    try {
        return encode_936(with_cr_lf(text));
    } catch (const Error& error) {
        throw Error(QString("无法保存文件 %1：%2").arg(path, error.message()));  // and the file stays as it was
    }
}

QStringList read_lines(const QString& path) {
    return split_lines(storable_text(path, read_bytes(path)));
}

TextLines read_text_lines(const QString& path) {
    return text_lines_of(path, read_bytes(path));
}

TextLines text_lines_of(const QString& path, QByteArrayView bytes) {
    TextLines text = decode_lines(bytes);
    if (!bytes.startsWith(utf8_byte_order_mark)) return text;
    // A line that is no text is left as it is: the import skips it, or the part of it that holds such characters.
    const QString lacking = unstorable_characters(text.text_lines().join('\n'));
    if (lacking.isEmpty()) return text;
    for (qsizetype index = 0; index < text.lines.size(); ++index) {
        if (text.is_text(index)) text.lines[index] = storable_part(text.lines[index]);
    }
    tell_unstorable(path, lacking);
    return text;
}

UnstorableTextNotices::UnstorableTextNotices(std::function<void(const QString&)> tell) : tell_(std::move(tell)) {
    living_notices().push_back(this);
}

UnstorableTextNotices::~UnstorableTextNotices() {
    std::erase(living_notices(), this);
}

QString unstorable_in_file(const QString& name, const QString& lacking) {
    constexpr int most_shown = 40;
    return QString("文件 %1 中的“%2”无法以GBK编码（代码页936）保存").arg(name, shortened(lacking, most_shown));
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
    QTemporaryFile probe(temporary_file_template(QDir(folder).filePath("probe")));
    errno = 0;
    if (made_folder(folder) && probe.open() && probe.write("0", 1) == 1 && probe.flush()) return {};
    return write_failure(probe.fileName(), probe, errno);
}

bool tells_of_unsaved_file_in(const QString& message, const QString& folder) {
    const QString start = save_failure_start + QDir::cleanPath(folder) + '/';
    return message.startsWith(start) && !message.contains('\n');
}

}  // namespace lumora
