#include "skin/quick_ini.h"

#include "platform/code_page.h"
#include "platform/text.h"

namespace lumora::skin {
namespace {

/// Unlike `trimmed`, takes control characters off too.
QString trim(QStringView text) {
    while (!text.isEmpty() && text.front() <= u' ') text = text.sliced(1);
    while (!text.isEmpty() && text.back() <= u' ') text.chop(1);
    return text.toString();
}

}  // namespace

TQuickIni::TQuickIni(const QByteArray& bytes) {
    const QString text = decode_936(QByteArrayView(bytes.constData())).replace('\r', '\n');  // up to the first NUL
    QHash<QString, QString>* section = nullptr;
    for (const QStringView untrimmed : text.tokenize(u'\n', Qt::SkipEmptyParts)) {
        const QString line = trim(untrimmed);
        if (line.startsWith(';')) continue;
        if (line.startsWith('[') && line.endsWith(']')) {
            const QString name = line.sliced(1).chopped(1);
            section_names_ << trim(name);
            section = sections_.contains(name.toLower()) ? nullptr : &sections_[name.toLower()];
        } else if (const qsizetype equals = line.indexOf('='); section && equals >= 0) {
            const QString key = trim(line.first(equals)).toLower();
            if (!section->contains(key)) section->insert(key, trim(line.sliced(equals + 1)));
        }
    }
}

QString TQuickIni::ReadString(const QString& section, const QString& key, const QString& fallback) const {
    const QString value = sections_.value(section.toLower()).value(key.toLower());
    return value.isEmpty() ? fallback : value;
}

int TQuickIni::ReadInteger(const QString& section, const QString& key, int fallback) const {
    QString text = ReadString(section, key);
    if (text.startsWith("0x", Qt::CaseInsensitive)) text.replace(0, 2, "$");
    if (!text.startsWith('$')) return try_int(text).value_or(fallback);
    bool is_number = false;
    const uint value = text.sliced(1).toUInt(&is_number, 16);
    return is_number ? int(value) : fallback;
}

}  // namespace lumora::skin
