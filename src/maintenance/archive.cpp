#include "maintenance/archive.h"

#include <zlib.h>

#include <QDir>
#include <QScopeGuard>
#include <QtEndian>

#include "platform/code_page.h"
#include "platform/error.h"
#include "platform/files.h"
#include "platform/run_lock.h"
#include "platform/save_file.h"
#include "platform/text.h"

namespace lumora::maintenance {
namespace {

constexpr QByteArrayView magic = "\x03zsf";
constexpr char format_version = 1;
constexpr int header_size = 9;
// The limits of an archive, which the writer keeps as the reader does, through the same definitions, so that what a
// save writes loads again. Far beyond any real workspace: the program's own files in save/ take well under a megabyte,
// and what users keep beside them (bet lists of up to a million bets, condition files) some megabytes each.
constexpr qsizetype max_unpacked_size = 512 << 20;
// Packed files are hardly larger than unpacked ones, and the index holds at most `max_files` names.
constexpr qsizetype max_archive_size = max_unpacked_size + max_unpacked_size / 16;
constexpr qsizetype max_files = 5000;

/// Names that are no file of the user's: the temporary ones of saves under way, and the lock of a run.
bool is_kept_out(const QString& name) {
    return is_temporary_file_name(name) || name == run_lock_name;
}

/// The files below `folder`, depth first, without those that are kept out. A linked folder could lead in a circle, and
/// is entered only where it is one of those that `root` holds wherever they lie (`moved`, by their names below it).
QStringList sst_walk(const QDir& root, const QDir& folder, const QStringList& moved) {
    QStringList files;
    const auto all = QDir::Files | QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot;
    for (const QFileInfo& entry : folder.entryInfoList(all, QDir::Name)) {
        if (entry.isFile()) {
            if (is_kept_out(entry.fileName())) continue;
            files << entry.filePath();
        } else if (!entry.isSymLink() || (entry.isDir() && moved.contains(root.relativeFilePath(entry.filePath())))) {
            files << sst_walk(root, entry.filePath(), moved);
        }
    }
    return files;
}

QByteArray sst_compress_file(const QString& path, const QByteArray& bytes) {
    uLongf size = compressBound(bytes.size());
    QByteArray packed(qsizetype(size), Qt::Uninitialized);
    if (compress2(reinterpret_cast<Bytef*>(packed.data()), &size, reinterpret_cast<const Bytef*>(bytes.constData()),
                  bytes.size(), Z_BEST_COMPRESSION) != Z_OK) {
        throw Error("无法压缩文件 " + path);
    }
    return packed.first(qsizetype(size));
}

QString too_large() {
    return QString("内容过大（超过 %1 MB）").arg(max_unpacked_size >> 20);
}

void require_file_count(qsizetype count) {
    if (count > max_files) throw Error(QString("文件过多（超过 %1 个）").arg(max_files));
}

/// Takes `size` bytes off what is left of the unpacked size.
void take_room(qsizetype& room, qsizetype size) {
    if (size > room) throw Error(too_large());
    room -= size;
}

/// Where an entry of the index lands below `folder`, and the file there that a write to it changes, with the links
/// on the way followed, by its name in the group. Throws for a name that lands elsewhere, that the next start would
/// take for a cut save and delete without a word, or that a run holds its lock on.
std::pair<QString, QString> entry_place(const FolderGroup& group, const QString& folder, const QString& name) {
    const QString path = lexically_confined_path(folder, name);
    const auto place = group.place_of(path);  // where a link inside the folder leads
    if (!place || is_kept_out(QFileInfo(path).fileName()) || is_kept_out(QFileInfo(place->second).fileName())) {
        throw Error("不允许的文件名：" + name.left(200));
    }
    const QString& member = group.members()[place->first].name;
    return {path, member.isEmpty() ? place->second : member + '/' + place->second};
}

QByteArray sst_decompress_file(QByteArrayView packed, qsizetype max_size) {
    z_stream stream{};
    if (inflateInit(&stream) != Z_OK) throw std::bad_alloc();
    const auto release = qScopeGuard([&] { inflateEnd(&stream); });
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(packed.data()));
    stream.avail_in = uInt(packed.size());

    QByteArray bytes;
    std::array<char, 1 << 16> chunk;
    for (int status = Z_OK; status != Z_STREAM_END;) {
        stream.next_out = reinterpret_cast<Bytef*>(chunk.data());
        stream.avail_out = chunk.size();
        status = inflate(&stream, Z_NO_FLUSH);
        if (status != Z_OK && status != Z_STREAM_END) throw Error("数据已损坏");
        bytes.append(chunk.data(), qsizetype(chunk.size() - stream.avail_out));
        if (bytes.size() > max_size) throw Error(too_large());
    }
    return bytes;
}

/// Takes `size` bytes off the front of `rest`.
QByteArrayView take(QByteArrayView& rest, qsizetype size) {
    if (size < 0 || size > rest.size()) throw Error("文件不完整");
    return std::exchange(rest, rest.sliced(size)).first(size);
}

FileSet unpacked_files(QByteArrayView rest, const FolderGroup& group, const QString& folder) {
    const QByteArrayView header = take(rest, header_size);
    if (!header.startsWith(magic)) throw Error("不是用户配置文件");
    if (header[4] != format_version) throw Error("不支持的版本");
    const QString index = decode_936_exactly(take(rest, qFromLittleEndian<qint32>(header.data() + 5)));

    const QStringList lines = split_lines(index);
    require_file_count(lines.size());

    FileSet files;
    QMap<QString, std::pair<QString, qsizetype>> first_of_file;  // the first name of each file, and its place
    qsizetype room = max_unpacked_size;
    for (const QString& line : lines) {
        const QString name = line.section('|', 0, -2);
        const auto [path, file] = entry_place(group, folder, name);
        files.emplace_back(path, sst_decompress_file(take(rest, to_int(line.section('|', -1))), room));
        take_room(room, files.back().second.size());
        // Two names may lead to one file, as a packed link and its file do.
        if (!first_of_file.contains(file)) {
            first_of_file.insert(file, {name, files.size() - 1});
        } else if (const auto& [first, place] = first_of_file[file]; files[place].second != files.back().second) {
            throw Error(QString("%1 与 %2 是同一个文件，内容却不同").arg(first.left(200), name.left(200)));
        }
    }
    return files;
}

}  // namespace

int sst_pack(const QString& folder, const QString& archive, const QStringList& own) {
    const QDir root(folder);
    if (!root.exists()) return 0;
    const FolderGroup group(folder, own);
    QStringList moved;
    for (const FolderGroup::Member& member : group.members()) {
        if (!member.name.isEmpty()) moved << member.name;
    }
    QStringList files = sst_walk(root, root, moved);
    files.removeIf([&](const QString& file) { return QFileInfo(file) == QFileInfo(archive); });
    // What the load would refuse is refused here, before anything is written.
    const auto within_limits = [&](const auto& check) {
        try {
            check();
        } catch (const Error& error) {
            throw Error(QString("无法保存文件 %1：%2").arg(archive, error.message()));
        }
    };
    within_limits([&] { require_file_count(files.size()); });

    // The names and sizes first, so that what would be refused is refused before a file far too large is read.
    QByteArrayList names;
    qsizetype room = max_unpacked_size;
    for (const QString& file : files) {
        within_limits([&] {
            const QString name = root.relativeFilePath(file);
            // The index separates folders with "\", so the load would take one in a name for a folder.
            if (name.contains('\\')) {
                throw Error("不允许的文件名：" + shortened(name, 200) + "（名称中的“\\”载入时将成为文件夹分隔符）");
            }
            try {
                names << encode_936(QString(name).replace('/', '\\'));
            } catch (const Error& error) {  // an index that cannot hold the name would unpack it elsewhere
                throw Error("其中的文件名" + error.message());
            }
            try {
                entry_place(group, folder, decode_936_exactly(names.back()));
            } catch (const Error& error) {
                const bool leads_out =
                    QFileInfo(file).isSymLink() && !followed_path(file).startsWith(followed_path(folder) + '/');
                throw Error(error.message() + (leads_out ? "（链接通向文件夹以外）" : ""));
            }
            take_room(room, QFileInfo(file).size());
        });
    }
    room = max_unpacked_size;
    QByteArray index, data;
    for (qsizetype place = 0; place < files.size(); ++place) {
        const QByteArray bytes = read_bytes(files[place]);
        within_limits([&] { take_room(room, bytes.size()); });  // as it was read
        const QByteArray packed = sst_compress_file(files[place], bytes);
        index += names[place] + '|' + QByteArray::number(packed.size()) + "\r\n";
        data += packed;
    }
    QByteArray header = magic.toByteArray() + format_version + QByteArray(4, '\0');
    qToLittleEndian(qint32(index.size()), header.data() + 5);
    if (header.size() + index.size() + data.size() > max_archive_size) {
        within_limits([] { throw Error(too_large()); });
    }
    write_bytes(archive, header + index + data);
    return int(files.size());
}

FileSet sst_read(const QString& folder, const QString& archive, const QStringList& own) {
    const auto refusal = [&](const QString& reason) {
        return Error(QString("无法载入 %1：%2").arg(QFileInfo(archive).fileName(), reason));
    };
    if (QFileInfo(archive).size() > max_archive_size) throw refusal(too_large());
    const QByteArray bytes = read_bytes(archive);
    try {
        return unpacked_files(bytes, FolderGroup(folder, own), folder);
    } catch (const Error& error) {
        throw refusal(error.message());
    }
}

}  // namespace lumora::maintenance
