#pragma once

#include <QStringList>
#include <cstdint>
#include <vector>

// The lines of condition and group files: fields divided by "\", and numbers within a field by ",".
namespace lumora {

/// A "\" within a field is written as "＼".
QString join_fields(QStringList fields);
/// Throws when there are fewer than `needed`.
QStringList split_fields(const QString& line, int needed);
/// Throws unless the field is empty or all integers.
std::vector<std::int32_t> parse_value_field(const QString& field);

inline QString flag_field(bool flag) {
    return flag ? "1" : "0";
}

}  // namespace lumora
