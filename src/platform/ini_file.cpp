#include "platform/ini_file.h"

#include <QRegularExpression>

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

/// As the INI reader sees it: a blank line, a comment, a section or a key with its value. The reader passes over any
/// other line; a save would then drop it or repeat it, and the settings under a broken section would be lost.
bool is_understood(QStringView line) {
    const auto is_space = [](QChar character) { return character == u' ' || character == u'\t'; };
    while (!line.isEmpty() && is_space(line.front())) line = line.sliced(1);
    while (!line.isEmpty() && is_space(line.back())) line.chop(1);
    if (line.isEmpty() || line.startsWith(u';') || line.startsWith(u'#')) return true;
    if (line.startsWith(u'[')) {
        if (line.size() < 2 || !line.endsWith(u']')) return false;
        const QStringView name = line.sliced(1, line.size() - 2);
        return !name.contains(u']') && !name.trimmed().isEmpty();
    }
    const qsizetype equals = line.indexOf(u'=');
    return equals > 0 && !line.first(equals).trimmed().isEmpty();
}

void check_lines(const QString& text) {
    static const QRegularExpression line_end("\r\n|\r|\n");
    int number = 0;
    for (const QString& line : text.split(line_end)) {
        ++number;
        if (!is_understood(line)) throw Error(QString("不是有效的设置文件：第%1行无法识别").arg(number));
    }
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
    return parse(read_text(path));
}

IniFile IniFile::parse(const QString& text) {
    check_lines(text);
    IniFile file;
    if (text.contains(QChar(0)) || file.document_->ini.LoadData(text.toStdString()) < 0) {
        throw Error("不是有效的设置文件");
    }
    return file;
}

void IniFile::save(const QString& path) const {
    std::string text;
    if (document_->ini.Save(text) < 0) throw Error("无法保存文件 " + path);
    write_text(path, QString::fromStdString(text));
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
    const char* value = document_->ini.GetValue(qUtf8Printable(section), qUtf8Printable(key));
    return value ? QString::fromUtf8(value) : fallback;
}

int IniFile::read_int(const QString& section, const QString& key, int fallback) const {
    return try_int(read_string(section, key)).value_or(fallback);
}

void IniFile::write(const QString& section, const QString& key, const QString& value) {
    const QString line = QString(value).replace('\r', ' ').replace('\n', ' ');
    document_->ini.SetValue(qUtf8Printable(section), qUtf8Printable(key), qUtf8Printable(line));
}

void IniFile::write(const QString& section, const QString& key, int value) {
    write(section, key, QString::number(value));
}

}  // namespace lumora
