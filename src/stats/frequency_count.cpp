#include "stats/frequency_count.h"

#include <algorithm>
#include <vector>

#include "platform/error.h"
#include "platform/text.h"

namespace lumora::stats {

QString blank_out_non_digits(QString text) {
    std::ranges::replace_if(
        text, [](QChar c) { return (c < u'0' || c > u'9') && c != u'\n'; }, QChar(' '));
    return text;
}

QStringList frequency_report(const QString& text, int from, int to, const Game& game) {
    if (from < 0 || from > to || to > max_frequency_value) {
        throw Error(QString("号码取值范围应在0至%1之间，且起始值不能大于终止值。").arg(max_frequency_value));
    }
    const QStringList numbers = blank_out_non_digits(text).replace('\n', ' ').split(' ', Qt::SkipEmptyParts);
    std::vector<int> counts(max_frequency_value + 1);
    for (const QString& number : numbers) {
        const auto value = try_int(number);
        if (!value || *value > max_frequency_value) {
            throw Error(QString("号码%1大于%2，无法统计。").arg(number.left(20)).arg(max_frequency_value));
        }
        ++counts[*value];
    }

    const auto [low, high] = std::ranges::minmax(counts);
    QStringList lines{
        QString("======一共%1次，平均%2次=====").arg(numbers.size()).arg(numbers.size() / (to - from + 1))};
    for (int count = low; count <= high; ++count) lines << QString("共%1次:").arg(count);
    for (int value = from; value <= to; ++value) lines[1 + counts[value] - low] += game.number_text(value) + ',';
    return lines;
}

}  // namespace lumora::stats
