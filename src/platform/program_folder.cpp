#include "platform/program_folder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <optional>

#include "platform/code_page.h"
#include "platform/error.h"
#include "platform/files.h"

namespace lumora {

void DamagedItems::add(const QString& item, const QString& reason) {
    items_ << item + "：" + reason;
}

QString DamagedItems::summary() const {
    constexpr int named = 3;
    QString text = items_.mid(0, named).join("；");
    if (items_.size() > named) text += QString("等，共%1项").arg(items_.size());
    return text + "；其余照常使用";
}

ProgramFolder::ProgramFolder(const QString& root, QStringList own_folders)
    : root_(QDir(root).absolutePath() + '/'), own_folders_(std::move(own_folders)) {}

QString ProgramFolder::path(const QString& name) const {
    return root_ + QString(name).replace('\\', '/');
}

QString ProgramFolder::confined_path(const QString& name) const {
    const QString path = lexically_confined_path(root_, name);
    if (names_of(path)) return path;
    const QString as_written = QDir(root_).relativeFilePath(path);
    for (const QString& folder : own_folders_) {
        if (!is_or_lies_below(folder, as_written)) continue;
        if (const QString why = why_unusable(folder); !why.isEmpty()) throw Error(why);
    }
    throw Error("不允许的文件名：" + name.left(200));
}

std::optional<FolderNames> ProgramFolder::names_of(const QString& path) const {
    const QString lies_at = followed_path(path);
    if (lies_at.isEmpty()) return std::nullopt;  // links in a circle
    FolderNames names{.as_written = QDir(root_).relativeFilePath(path)};
    qsizetype nearest = -1;
    for (const FolderPlace& place : places()) {
        if (!is_or_lies_below(place.lies_at, lies_at)) continue;
        const qsizetype cut = place.lies_at.endsWith('/') ? place.lies_at.size() : place.lies_at.size() + 1;
        const QString below = lies_at.sliced(std::min(lies_at.size(), cut));
        const QString name = place.name.isEmpty() ? below : below.isEmpty() ? place.name : place.name + '/' + below;
        if (name.isEmpty()) continue;
        // Of two as near, as a shipped folder linked to another, the one that the path was written through.
        const bool nearer = place.lies_at.size() > nearest ||
                            (place.lies_at.size() == nearest && is_or_lies_below(place.name, names.as_written));
        if (nearer) {
            if (!names.leads_to.isEmpty()) names.also << names.leads_to;
            names.leads_to = name;
            nearest = place.lies_at.size();
        } else {
            names.also << name;
        }
    }
    if (names.leads_to.isEmpty()) return std::nullopt;
    return names;
}

QList<FolderPlace> ProgramFolder::places() const {
    const QString real = followed_path(root_);
    QList<FolderPlace> places;
    if (real.isEmpty()) return places;
    places.append({{}, real});
    for (const QString& name : own_folders_) {
        const QString lies_at = followed_path(path(name));
        // A link up to the program folder or above it is no moved folder, and one to a folder that is not there, as
        // on a disk taken away, would make one outside.
        if (!lies_at.isEmpty() && !is_or_lies_below(lies_at, real) && QFileInfo(lies_at).isDir())
            places.append({name, lies_at});
    }
    return places;
}

QStringList ProgramFolder::own_folders_in(const QString& name) const {
    QStringList below;
    for (const QString& folder : own_folders_) {
        if (folder.startsWith(name + '/')) below << folder.sliced(name.size() + 1);
    }
    return below;
}

QStringList ProgramFolder::moved_own_folders() const {
    const QList<FolderPlace> found = places();
    QStringList moved;
    for (const FolderPlace& place : found) {
        if (!place.name.isEmpty() && !is_or_lies_below(found.front().lies_at, place.lies_at)) moved << place.lies_at;
    }
    // A folder moved with the one that holds it, as save/tdsh with save/, is walked with that one.
    const QStringList all = moved;
    moved.removeIf([&](const QString& folder) {
        return std::ranges::any_of(
            all, [&](const QString& other) { return other != folder && is_or_lies_below(other, folder); });
    });
    moved.removeDuplicates();
    return moved;
}

QString ProgramFolder::why_unusable(const QString& name) const {
    if (!QFileInfo(path(name)).isSymLink()) return {};
    const QString lies_at = followed_path(path(name)), real = followed_path(root_);
    const QString link = QString("程序文件夹中的 %1 是链接，").arg(name);
    if (lies_at.isEmpty()) return link + "经由其他链接又回到了自身，无法使用。";
    const QString leads = QString("%1指向 %2，").arg(link, lies_at);
    if (!real.isEmpty() && is_or_lies_below(lies_at, real)) {
        const QString which = lies_at == real ? "程序文件夹本身" : "程序文件夹的上层文件夹";
        return QString("%1即%2，不能用作 %3 文件夹。").arg(leads, which, name);
    }
    const QFileInfo target(lies_at);
    if (!target.exists()) return leads + "但那里没有这个文件夹（所在的磁盘也许未接上），其中的文件无法读取或保存。";
    if (!target.isDir()) return leads + "但那里不是文件夹，其中的文件无法读取或保存。";
    return {};
}

QStringList ProgramFolder::with_unusable_folders_named(QStringList messages, const QStringList& named) const {
    QStringList told;
    for (const QString& name : named + own_folders_) {
        const QString why = why_unusable(name);
        if (why.isEmpty() || told.contains(why)) continue;
        const qsizetype unsaved = messages.removeIf(
            [&](const QString& message) { return message == why || tells_of_unsaved_file_in(message, path(name)); });
        if (unsaved > 0 || named.contains(name)) told << why;
    }
    return told + messages;
}

bool ProgramFolder::load(const QString& name, const std::function<void(const QString&)>& read) const {
    if (!QFile::exists(path(name))) return false;
    // Where the characters stay in the file, the read would tell of them once more. Where they are still there, in
    // a file with lines that are no text, the read tells of them with the file's name, as every message here does.
    std::optional<UnstorableTextNotices> told;
    if (keep_storable_text(name)) {
        told.emplace([](const QString&) {});
    } else {
        told.emplace(
            [this, name](const QString& message) { emit problem(QString(message).replace(path(name), name)); });
    }
    if (!QFile::exists(path(name))) return false;
    try {
        read(path(name));
        return true;
    } catch (const Error& error) {
        set_aside(name, error.message());
        return false;
    }
}

bool ProgramFolder::load_keeping_good(const QString& name,
                                      const std::function<void(const QString&, DamagedItems&)>& read,
                                      const std::function<void(const QString&)>& write) const {
    DamagedItems damaged;
    if (!load(name, [&](const QString& path) { read(path, damaged); })) return false;
    if (damaged.empty()) return true;
    set_aside(name, damaged.summary());
    try {
        write(path(name));
    } catch (const Error& error) {
        emit problem(error.message());
        return true;
    }
    // What takes the file's place must read without a word, or every start would set it aside once more.
    QString fault;
    try {
        DamagedItems again;
        read(path(name), again);
        if (!again.empty()) fault = again.summary();
    } catch (const Error& error) {
        fault = error.message();
    }
    if (!fault.isEmpty()) emit problem(QString("文件 %1 重写后仍不能完整读取（%2）。").arg(name, fault));
    return true;
}

bool ProgramFolder::load_lines(const QString& name, qsizetype most_lines, QStringList& lines) const {
    return load_lines(name, most_lines, [&](const QStringList& kept) { lines = kept; });
}

bool ProgramFolder::load_lines(const QString& name, qsizetype most_lines,
                               const std::function<void(const QStringList&)>& read) const {
    QStringList kept;
    const auto parse = [&](const QString& file, DamagedItems& damaged) {
        const QStringList lines = read_lines(file);
        kept = lines.mid(0, most_lines);
        read(kept);
        const QStringList beyond = lines.mid(most_lines);
        if (std::ranges::any_of(beyond, [](const QString& line) { return !line.trimmed().isEmpty(); })) {
            damaged.add(QString("第%1行起的%2行").arg(most_lines + 1).arg(beyond.size()),
                        QString("超出了%1行").arg(most_lines));
        }
    };
    return load_keeping_good(name, parse, [&](const QString& file) { write_lines(file, kept); });
}

bool ProgramFolder::load_bytes(const QString& name, qsizetype size, const QString& holds,
                               const std::function<void(const QByteArray&)>& read) const {
    QByteArray kept;
    const auto parse = [&](const QString& file, DamagedItems& damaged) {
        const QByteArray bytes = read_bytes(file);
        kept = bytes.left(size);
        read(kept);
        if (bytes.size() > size) {
            damaged.add(QString("第%1字节起的%2字节").arg(size + 1).arg(bytes.size() - size), "超出了" + holds);
        }
    };
    return load_keeping_good(name, parse, [&](const QString& file) { write_bytes(file, kept); });
}

void ProgramFolder::make(const QString& name, const std::function<void(const QString&)>& write) const {
    try {
        write(path(name));
    } catch (const Error& error) {
        emit problem(error.message());
    }
}

void ProgramFolder::set_aside(const QString& name, const QString& reason) const {
    const QString kept = moved_aside(name);
    if (kept.isEmpty()) throw Error(QString("文件 %1 已损坏（%2），且无法改名保留。").arg(name, reason));
    emit problem(QString("文件 %1 已损坏（%2），已改名为 %3 保留。").arg(name, reason, kept));
}

QString ProgramFolder::moved_aside(const QString& name) const {
    const QString added = renamed_bad(path(name));
    return added.isEmpty() ? added : name + added;
}

bool ProgramFolder::keep_storable_text(const QString& name) const {
    QFile file(path(name));
    if (!file.open(QIODevice::ReadOnly) || file.read(utf8_byte_order_mark.size()) != utf8_byte_order_mark) return false;
    file.close();
    QString text;
    try {
        text = decode_file_text(read_bytes(path(name)));  // as it stands, which `read_text` would not give
    } catch (const Error&) {
        return false;  // the reader tells what is wrong with it
    }
    const QString lacking = unstorable_characters(text);
    if (lacking.isEmpty() || text.contains(QChar(0))) return false;  // a file of records is no text
    const QString told = unstorable_in_file(name, lacking);
    const QString kept = moved_aside(name);
    if (kept.isEmpty()) {
        emit problem(told + "，且无法改写此文件，请改用其他字符。");
        return true;
    }
    try {
        write_text(path(name), storable_part(text));
    } catch (const Error& error) {
        emit problem(QString("%1，原文件已改名为 %2 保留。\n%3").arg(told, kept, error.message()));
        return false;
    }
    emit problem(QString("%1，已从中去掉；原文件已改名为 %2 保留。").arg(told, kept));
    return false;
}

}  // namespace lumora
