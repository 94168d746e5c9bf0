#include "maintenance/draw_entry.h"

#include <algorithm>
#include <numeric>

#include "platform/error.h"
#include "platform/text.h"

namespace lumora::maintenance {
namespace {

constexpr const char* bad_draw_number = "期数必须是七位比如2009001";
constexpr const char* draw_exists = "数据库中已经存在此期的记录";

void check_zone(std::span<const std::int32_t> numbers, int low, int high, bool distinct) {
    for (const int number : numbers) {
        if (number < low || number > high) throw Error(QString("号码%1不在%2至%3之间").arg(number).arg(low).arg(high));
        if (distinct && std::ranges::count(numbers, number) > 1) throw Error(QString("号码%1重复").arg(number));
    }
}

/// The numbers that follow the draw number on a line; as many as are there, up to a whole draw.
std::vector<std::int32_t> numbers_of(QStringList words, const tcpstyle& type) {
    const int whole = type.main_count + type.extra_count;
    const bool digit_run =
        !type.is_lotto && words.size() == 1 && (words[0].size() == type.main_count || words[0].size() == whole);
    if (digit_run) words = words[0].split(QString(), Qt::SkipEmptyParts);

    std::vector<std::int32_t> numbers;
    for (const QString& word : words.first(std::min<qsizetype>(whole, words.size()))) {
        // Anything may follow the main numbers, a date for instance; a special number that is damaged is refused
        // below, as a main number is, and never read as missing.
        if (std::ssize(numbers) == type.main_count && !try_int(word) && !is_damaged_number(word)) break;
        numbers.push_back(to_int(word));
    }
    return numbers;
}

draw_record parse_draw(std::int32_t id, const QStringList& words, const tcpstyle& type) {
    if (id < 0 || id > last_real_draw_id) throw Error(bad_draw_number);
    TypedDraw draw{.id = id, .main = numbers_of(words, type)};
    if (std::ssize(draw.main) > type.main_count) {
        draw.extra.assign(draw.main.begin() + type.main_count, draw.main.end());
        draw.main.resize(type.main_count);
    } else {
        draw.extra.resize(type.extra_count);
        std::iota(draw.extra.begin(), draw.extra.end(), type.extra_min);
    }
    return checked_draw(draw, type);
}

}  // namespace

draw_record checked_draw(const TypedDraw& draw, const tcpstyle& type) {
    if (!draw.id) throw Error(bad_draw_number);
    if (std::ssize(draw.main) != type.main_count || std::ssize(draw.extra) != type.extra_count) {
        throw Error(QString("本彩票中，添加的开奖数据不能少于%1个").arg(type.main_count + type.extra_count));
    }
    check_zone(draw.main, type.main_min, type.main_max, type.is_lotto);
    check_zone(draw.extra, type.extra_min, type.extra_max, type.is_lotto);
    draw_record record = draw_record::of(*draw.id, draw.main);
    std::ranges::copy(draw.extra, record.fields.begin() + 1 + type.main_count);
    return record;
}

void add_draw(t_s_dm& store, const draw_record& draw) {
    if (store.find(draw.id())) throw Error(draw_exists);
    store.put(draw);
}

void change_draw(t_s_dm& store, int number, draw_record draw) {
    if (store.find(draw.id()).value_or(number) != number) throw Error(draw_exists);
    draw.text_bytes = store.at(number).text_bytes;
    store.remove(number);
    store.put(draw);
}

std::vector<draw_record> parse_draw_lines(const TextLines& lines, const tcpstyle& type) {
    std::vector<draw_record> draws;
    for (qsizetype i = 0; i < lines.lines.size(); ++i) {
        QStringList words = lines.lines[i].simplified().split(' ', Qt::SkipEmptyParts);
        if (words.isEmpty()) continue;
        try {
            const int id = to_int(words.takeFirst());
            if (id == 0) break;
            draws.push_back(parse_draw(id, words, type));
        } catch (const Error& error) {
            // Where bytes that are no text stand among the numbers, they are the reason.
            const QString reason = lines.is_text(i) ? error.message() : lines.not_text_reason();
            throw Error(QString("第%1行有误，未导入任何数据：%2").arg(i + 1).arg(reason));
        }
    }
    return draws;
}

void merge_draws(t_s_dm& store, std::span<const draw_record> draws) {
    std::vector<draw_record> all(store.records().begin(), store.records().end());
    all.insert(all.end(), draws.begin(), draws.end());
    std::ranges::stable_sort(all, {}, &draw_record::id);
    all.erase(std::ranges::unique(all, {}, &draw_record::id).begin(), all.end());
    store.assign(std::move(all));
}

QStringList draw_lines(std::span<const draw_record> draws, const tcpstyle& type, bool with_extra) {
    const int count = type.main_count + (with_extra ? type.extra_count : 0);
    QStringList lines;
    for (const draw_record& draw : draws) {
        const auto numbers = draw.numbers(count);
        lines << QString::number(draw.id()) + ' ' +
                     (type.is_lotto ? join(numbers, " ", inttostr2) + ' ' : join(numbers, ""));
    }
    return lines;
}

}  // namespace lumora::maintenance
