#include "combine/files/fields.h"

#include "platform/error.h"
#include "platform/text.h"

namespace lumora {

QString join_fields(QStringList fields) {
    return fields.replaceInStrings("\\", "＼").join('\\');
}

QStringList split_fields(const QString& line, int needed) {
    const QStringList fields = line.split('\\');
    if (fields.size() < needed) throw Error("内容不完整");
    return fields;
}

std::vector<std::int32_t> parse_value_field(const QString& field) {
    std::vector<std::int32_t> values;
    for (const QString& item : field.trimmed().split(',', Qt::SkipEmptyParts)) values.push_back(to_int(item));
    return values;
}

}  // namespace lumora
