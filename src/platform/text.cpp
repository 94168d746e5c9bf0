#include "platform/text.h"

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

QStringList split_lines(const QString& text) {
    QStringList lines = text.split('\n');
    if (lines.last().isEmpty()) lines.removeLast();
    for (QString& line : lines) {
        if (line.endsWith('\r')) line.chop(1);
    }
    return lines;
}

}  // namespace lumora
