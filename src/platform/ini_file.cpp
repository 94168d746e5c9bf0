#include "platform/ini_file.h"

#include <algorithm>
#include <optional>
#include <vector>

#define SI_NO_CONVERSION
#include <SimpleIni.h>

#include "platform/error.h"
#include "platform/files.h"
#include "platform/program_folder.h"
#include "platform/text.h"

namespace lumora {
namespace {

QStringList in_file_order(CSimpleIniA::TNamesDepend entries) {
    entries.sort(CSimpleIniA::Entry::LoadOrder());
    QStringList names;
    for (const auto& entry : entries) names << QString::fromUtf8(entry.pItem);
    return names;
}

constexpr int longest_quote = 40;

bool is_blank(QChar character) {
    return character == u' ' || character == u'\t';
}

QStringView trimmed(QStringView line) {
    while (!line.isEmpty() && is_blank(line.front())) line = line.sliced(1);
    while (!line.isEmpty() && is_blank(line.back())) line.chop(1);
    return line;
}

/// A line that the INI reader cannot read, named for the user.
struct StrayLine {
    QString item;
    QString reason;
};

bool has_control_characters(QStringView line) {
    return std::ranges::any_of(line, [](QChar character) { return character < u' ' && character != u'\t'; });
}

StrayLine stray_line(int number, QStringView line) {
    if (has_control_characters(line)) return {QString("第%1行").arg(number), "有控制字符"};
    return {QString("第%1行“%2”").arg(number).arg(shortened(line, longest_quote)), "无法识别"};
}

/// The name of a section line, "[name]" with a comment after it allowed; none when the line is no section.
std::optional<QStringView> section_name(QStringView line) {
    const qsizetype end = line.indexOf(u']');
    if (end < 0) return std::nullopt;
    const QStringView rest = trimmed(line.sliced(end + 1));
    if (!rest.isEmpty() && !rest.startsWith(u';') && !rest.startsWith(u'#')) return std::nullopt;
    const QStringView name = line.sliced(1, end - 1);
    if (trimmed(name).isEmpty()) return std::nullopt;
    return name;
}

/// The section of a line that holds bytes which are no text, where they stand only in the comment after it, which no
/// one reads ("[normal] ; " and half a character): the line up to its "]". The decoding leaves such bytes as U+FFFD,
/// or drops a last one, and ";" and "#" are never part of a character, so the section is whole when it holds no
/// U+FFFD and a comment follows it.
std::optional<QStringView> section_before_comment(QStringView line) {
    const qsizetype end = line.indexOf(u']');
    if (!line.startsWith(u'[') || end < 0) return std::nullopt;
    const QStringView section = line.first(end + 1), comment = trimmed(line.sliced(end + 1));
    if (section.contains(QChar::ReplacementCharacter) || !(comment.startsWith(u';') || comment.startsWith(u'#')) ||
        !section_name(section)) {
        return std::nullopt;
    }
    return section;
}

/// The lines of a file, each decoded on its own, so that bytes which are no text cost only their line. A final
/// end-of-file mark of old editors (0x1A) is no line.
TextLines lines_in_file(const QString& path) {
    QByteArray bytes = read_bytes(path);
    if (bytes.endsWith('\x1A')) bytes.chop(1);
    return text_lines_of(path, bytes);
}

TextLines lines_in_text(QString text) {
    if (text.endsWith(QChar(0x1A))) text.chop(1);
    return TextLines(split_lines(text));
}

/// The lines of `text` that the INI reader reads as they stand: blank lines, comments (";", "#"), sections ("[name]")
/// and keys with their values ("key=value"). The reader would pass over any other line, and a save would then drop it
/// or repeat it; each is noted in `stray`, with the keys under a section whose line it is, which belong to none. So is
/// a line that holds bytes which are no text, unless it is a comment, which no one reads and no save could write
/// back: it is left out. A comment after a section is left out too, also one that holds such bytes.
QString readable_lines(const TextLines& text, std::vector<StrayLine>& stray) {
    QString kept;
    int orphans = 0, first_orphan = 0;
    bool under_stray_section = false;
    const auto end_section = [&] {
        if (orphans > 0) {
            stray.push_back({QString("第%1行起的%2个设置项").arg(first_orphan).arg(orphans), "所在的节无法识别"});
        }
        orphans = 0;
    };
    for (qsizetype index = 0; index < text.lines.size(); ++index) {
        const int number = int(index + 1);
        const QString& line = text.lines[index];
        QStringView content = trimmed(line);
        const bool is_comment = content.startsWith(u';') || content.startsWith(u'#');
        // A section is read as it stands before a comment that is no text.
        const bool is_text = text.is_text(index);
        const auto section = is_text ? std::nullopt : section_before_comment(content);
        if (section) content = *section;
        if (!is_text && !section) {
            if (is_comment) continue;
            if (content.startsWith(u'[')) {
                end_section();
                under_stray_section = true;
            }
            stray.push_back({QString("第%1行").arg(number), text.not_text_reason()});
            continue;
        }
        const bool has_control = has_control_characters(content);
        if (!has_control && (content.isEmpty() || is_comment)) {
            kept += line + "\n";
            continue;
        }
        if (content.startsWith(u'[')) {
            end_section();
            const auto name = has_control ? std::nullopt : section_name(content);
            under_stray_section = !name;
            if (name) {
                kept += QString("[%1]\n").arg(*name);
            } else {
                stray.push_back(stray_line(number, line));
            }
            continue;
        }
        const qsizetype equals = content.indexOf(u'=');
        if (has_control || equals <= 0 || trimmed(content.first(equals)).isEmpty()) {
            stray.push_back(stray_line(number, line));
        } else if (under_stray_section) {
            if (orphans++ == 0) first_orphan = number;
        } else {
            kept += line + "\n";
        }
    }
    end_section();
    return kept;
}

/// The readable lines of `text`, with each other line noted in `damaged`; without it, the first such line throws.
QString readable_text(const TextLines& text, DamagedItems* damaged) {
    std::vector<StrayLine> stray;
    QString kept = readable_lines(text, stray);
    if (stray.empty()) return kept;
    if (!damaged) throw Error("不是有效的设置文件：" + stray.front().item + stray.front().reason);
    for (const auto& [item, reason] : stray) damaged->add(item, reason);
    return kept;
}

}  // namespace

struct IniFile::Document {
    CSimpleIniA ini;
};

IniFile::IniFile() : document_(std::make_unique<Document>()) {
    document_->ini.SetSpaces(false);
}
IniFile::IniFile(IniFile&&) noexcept = default;
IniFile& IniFile::operator=(IniFile&&) noexcept = default;
IniFile::~IniFile() = default;

IniFile IniFile::load(const QString& path) {
    return parse_readable(readable_text(lines_in_file(path), nullptr));
}

IniFile IniFile::load(const QString& path, DamagedItems& damaged) {
    return parse_readable(readable_text(lines_in_file(path), &damaged));
}

IniFile IniFile::parse(const QString& text) {
    return parse_readable(readable_text(lines_in_text(text), nullptr));
}

IniFile IniFile::parse(const QString& text, DamagedItems& damaged) {
    return parse_readable(readable_text(lines_in_text(text), &damaged));
}

IniFile IniFile::parse_readable(const QString& text) {
    IniFile file;
    if (file.document_->ini.LoadData(text.toStdString()) < 0) throw Error("不是有效的设置文件");
    return file;
}

void IniFile::save(const QString& path) const {
    write_bytes(path, bytes(path));
}

QByteArray IniFile::bytes(const QString& path) const {
    std::string text;
    if (document_->ini.Save(text) < 0) throw Error("无法保存文件 " + path);
    return text_file_bytes(path, QString::fromStdString(text));
}

QStringList IniFile::sections() const {
    CSimpleIniA::TNamesDepend entries;
    document_->ini.GetAllSections(entries);
    QStringList names = in_file_order(std::move(entries));
    names.removeAll(QString());  // keys above the first section
    return names;
}

QStringList IniFile::keys(const QString& section) const {
    CSimpleIniA::TNamesDepend entries;
    document_->ini.GetAllKeys(qUtf8Printable(section), entries);
    return in_file_order(std::move(entries));
}

void IniFile::note_unknown_names(const KnownName& is_known, DamagedItems& damaged) const {
    constexpr int longest_name = 80;
    const auto shown = [](const QString& name) { return name.left(longest_name); };
    for (const QString& key : keys({})) damaged.add(shown(key), "不在任何节之下，无法识别");
    for (const QString& section : sections()) {
        if (!is_known(section, {})) {
            damaged.add(QString("[%1]").arg(shown(section)), "无法识别的节");
            continue;
        }
        for (const QString& key : keys(section)) {
            if (!is_known(section, key))
                damaged.add(QString("[%1] %2").arg(shown(section), shown(key)), "无法识别的设置项");
        }
    }
}

QString IniFile::read_string(const QString& section, const QString& key, const QString& fallback) const {
    return read_value(section, key).value_or(fallback);
}

int IniFile::read_int(const QString& section, const QString& key, int fallback) const {
    return try_int(read_string(section, key)).value_or(fallback);
}

int IniFile::read_int(const QString& section, const QString& key, int fallback, DamagedItems& damaged) const {
    const std::optional<QString> value = read_value(section, key);
    if (!value) return fallback;
    if (const auto number = try_int(*value)) return *number;
    damaged.add(QString("[%1] %2=%3").arg(section, key, value->left(longest_quote)),
                QString("不是整数，按%1读入").arg(fallback));
    return fallback;
}

std::optional<QString> IniFile::read_value(const QString& section, const QString& key) const {
    const char* value = document_->ini.GetValue(qUtf8Printable(section), qUtf8Printable(key));
    return value ? std::optional(QString::fromUtf8(value)) : std::nullopt;
}

void IniFile::write(const QString& section, const QString& key, const QString& value) {
    const QString line = QString(value).replace('\r', ' ').replace('\n', ' ');
    document_->ini.SetValue(qUtf8Printable(section), qUtf8Printable(key), qUtf8Printable(line));
}

void IniFile::write(const QString& section, const QString& key, int value) {
    write(section, key, QString::number(value));
}

}  // namespace lumora
