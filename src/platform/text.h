#pragma once

#include <QString>
#include <QStringList>
#include <optional>
#include <utility>

namespace lumora {

/// Unlike `QChar::isDigit` and `isLetter`, these refuse full-width digits and Chinese characters.
constexpr bool is_ascii_digit(QChar c) {
    return c >= u'0' && c <= u'9';
}

constexpr bool is_ascii_letter(QChar c) {
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
}

/// The decimal integer that `text` holds, blanks around it allowed.
std::optional<int> try_int(QStringView text);

/// As `try_int`, but anything else throws the conversion error.
int to_int(QStringView text);

/// As `to_int`, and a value outside low..high throws the range error.
int to_int(QStringView text, int low, int high);

/// Decimal text with "0" in front of a single digit: how combination games write their numbers.
QString inttostr2(int value);

/// Adds `fill` once for each character by which `text` falls short of `length`.
QString padstr(const QString& text, const QString& fill, int length, bool at_end);

/// The first `most` characters of `text`, and "……" after them when it has more: for quoting in a message. A
/// character beyond the basic plane is not cut in two.
QString shortened(QStringView text, qsizetype most);

/// Where the line of `text` that begins at `start` ends, and where the line after it begins. A line ends at LF, at
/// CR LF, and at a CR alone, as some editors end their lines; so every reader of lines finds the same lines, whether
/// it splits the bytes of a file before it decodes each line or a text decoded whole.
struct LineEnd {
    qsizetype end;
    qsizetype next;
};
LineEnd line_end(QByteArrayView text, qsizetype start);
LineEnd line_end(QStringView text, qsizetype start);

/// The lines of a text, ended as `line_end` ends them; a last line end starts no further line.
QStringList split_lines(const QString& text);
/// As above, in the bytes of a file.
QList<QByteArray> split_byte_lines(const QByteArray& bytes);

/// The texts that `format` gives for `values`, with `separator` between them.
template <typename Values, typename Format>
QString join(const Values& values, const QString& separator, Format format) {
    QString text;
    bool first = true;
    for (const auto& value : values) {
        if (!std::exchange(first, false)) text += separator;
        text += format(value);
    }
    return text;
}

/// Plain decimals with `separator` between them.
template <typename Values>
QString join(const Values& values, const QString& separator) {
    return join(values, separator, [](int value) { return QString::number(value); });
}

/// The text that `format` gives for each of `values`, followed by `after`.
template <typename Values, typename Format>
QString terminated(const Values& values, const QString& after, Format format) {
    QString text;
    for (const auto& value : values) text += format(value) + after;
    return text;
}

}  // namespace lumora
