// The keywords that class the number which a vertical trend chart is drawing in a distribution (fbd) column.

#include "formula/keywords/keyword.h"
#include "formula/keywords/value_classes.h"

namespace lumora {
namespace {

std::int32_t drawn_number(DrawRef at) {
    return at.history().chart().chart_current_number;
}

bool is_marked_range(DrawRef at) {
    return at.history().chart().chart_range_mode;
}

/// The marked numbers stand after the last draw.
DrawRef preceding_draw(DrawRef at) {
    return is_marked_range(at) ? at.history().last() : at.earlier(1);
}

template <std::int32_t (*class_of)(std::int32_t)>
std::int32_t class_of_number(Arguments, DrawRef at) {
    return class_of(drawn_number(at));
}

std::int32_t mean_of_marked(const ChartCell& cell) {
    std::int32_t sum = 0;
    std::size_t count = 0;
    for (std::int32_t number = cell.chart_range_from; number <= cell.chart_range_to; ++number) {
        if (!cell.chart_range_marks[tallied(number)]) continue;
        sum += number;
        ++count;
    }
    return mean_of_sum(sum, count);
}

std::int32_t fbd_sxp(Arguments args, DrawRef at) {
    const std::int32_t mean = is_marked_range(at) ? mean_of_marked(at.history().chart())
                                                  : mean_of_sum(sum_of_values(first_values<3>(args, at)), 3);
    return mean_class(drawn_number(at), mean);
}

std::int32_t fbd_lgc(Arguments args, DrawRef at) {
    return neighbour_class(drawn_number(at), ValueList(args, preceding_draw(at)));
}

std::int32_t fbd_fgz(Arguments args, DrawRef at) {
    const DrawRef previous = preceding_draw(at);
    return repeat_class(drawn_number(at), ValueList(args, previous), ValueList(args, previous.earlier(1)));
}

std::int32_t fbd_lwr(Arguments args, DrawRef at) {
    const auto [counting_mode, window, cold_max, hot_min] = first_values<4>(args.subspan(3), at);
    const DrawWalk walk = is_marked_range(at) ? window_from(at.history().last(), window) : window_before(at, window);
    return DigitHeat(args.first(3), walk, counting_mode).class_of(drawn_number(at), cold_max, hot_min);
}

/// 0 for a number that the list holds at most once, 1 for twice, 2 for more often.
std::int32_t fbd_regular(Arguments args, DrawRef at) {
    constexpr std::int32_t highest = 49;
    if (is_marked_range(at)) return 0;
    const std::int32_t number = checked_range(drawn_number(at), 0, highest);
    std::int32_t count = 0;
    for (const Operand& formula : args) count += checked_range(formula.value(at), 0, highest) == number;
    return std::clamp(count, 1, 3) - 1;
}

constexpr Keyword keywords[] = {
    {"fbd_dx", 1, class_of_number<size_class>},
    {"fbd_jo", 1, class_of_number<parity_class>},
    {"fbd_zh", 1, class_of_number<prime_class>},
    {"fbd_yy", 1, class_of_number<yin_class>},
    {"fbd_dzx", 1, class_of_number<band_class>},
    {"fbd_012l", 1, class_of_number<residue_class>},
    {"fbd_sxp", 3, fbd_sxp},
    {"fbd_lgc", 1, fbd_lgc, Reach::steps},
    {"fbd_fgz", 1, fbd_fgz, Reach::steps},
    {"fbd_lwr", 7, fbd_lwr, Reach::window},
    {"fbd_regular", 1, fbd_regular},
};

}  // namespace

std::span<const Keyword> chart_keywords() {
    return keywords;
}

}  // namespace lumora
