#include "platform/text.h"

#include <algorithm>
#include <cstring>

#include "platform/error.h"

namespace lumora {

std::optional<int> try_int(QStringView text) {
    bool ok = false;
    const int value = text.toInt(&ok);
    return ok ? std::optional(value) : std::nullopt;
}

int to_int(QStringView text) {
    if (const auto value = try_int(text)) return *value;
    throw Error(QString("'%1' is not a valid integer value").arg(text.left(80)));
}

int to_int(QStringView text, int low, int high) {
    const int value = to_int(text);
    if (value < low || value > high) throw_range_error();
    return value;
}

QString shortened(QStringView text, qsizetype most) {
    if (text.size() <= most) return text.toString();
    QStringView kept = text.first(most);
    if (kept.back().isHighSurrogate()) kept.chop(1);
    return kept.toString() + "……";
}

QString inttostr2(int value) {
    return QString::number(value).rightJustified(2, '0');
}

QString padstr(const QString& text, const QString& fill, int length, bool at_end) {
    const QString padding = fill.repeated(length - text.size());
    return at_end ? text + padding : padding + text;
}

namespace {

/// Where `c` first stands among the `length` characters of `text` from `at` on; -1 where it does not.
qsizetype find(QByteArrayView text, char c, qsizetype at, qsizetype length) {
    const void* found = std::memchr(text.data() + at, c, std::size_t(length));
    return found ? static_cast<const char*>(found) - text.data() : -1;
}

qsizetype find(QStringView text, char c, qsizetype at, qsizetype length) {
    const qsizetype found = text.sliced(at, length).indexOf(QChar::fromLatin1(c));
    return found < 0 ? -1 : at + found;
}

template <typename View>
LineEnd end_of_line(View text, qsizetype start) {
    // In steps, so that a text without LF is not searched to its end for each of its lines.
    constexpr qsizetype step = 256;
    for (qsizetype at = start; at < text.size(); at += step) {
        const qsizetype length = std::min(step, text.size() - at);
        const qsizetype lf = find(text, '\n', at, length);
        const qsizetype cr = find(text, '\r', at, (lf < 0 ? at + length : lf) - at);
        if (lf < 0 && cr < 0) continue;
        const qsizetype end = cr >= 0 ? cr : lf;
        const bool cr_lf = cr >= 0 && end + 1 < text.size() && text[end + 1] == '\n';
        return {end, end + (cr_lf ? 2 : 1)};
    }
    return {text.size(), text.size() + 1};
}

}  // namespace

LineEnd line_end(QByteArrayView text, qsizetype start) {
    return end_of_line(text, start);
}

LineEnd line_end(QStringView text, qsizetype start) {
    return end_of_line(text, start);
}

namespace {

template <typename Text>
QList<Text> lines_of(const Text& text) {
    QList<Text> lines;
    for (qsizetype start = 0; start < text.size();) {
        const auto [end, next] = line_end(text, start);
        lines << text.sliced(start, end - start);
        start = next;
    }
    return lines;
}

}  // namespace

QStringList split_lines(const QString& text) {
    return lines_of(text);
}

QList<QByteArray> split_byte_lines(const QByteArray& bytes) {
    return lines_of(bytes);
}

}  // namespace lumora
