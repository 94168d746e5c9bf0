#include "platform/ini_file.h"

#define SI_NO_CONVERSION
#include <SimpleIni.h>

#include "platform/error.h"
#include "platform/files.h"
#include "platform/text.h"

namespace lumora {
namespace {

QStringList in_file_order(CSimpleIniA::TNamesDepend entries) {
    entries.sort(CSimpleIniA::Entry::LoadOrder());
    QStringList names;
    for (const auto& entry : entries) names << QString::fromUtf8(entry.pItem);
    return names;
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
