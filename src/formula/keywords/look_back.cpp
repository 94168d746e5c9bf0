// The keywords that follow one formula through earlier draws.

#include "formula/compiler/preparation.h"
#include "formula/keywords/shortcuts.h"
#include "formula/keywords/value_classes.h"

namespace lumora {
namespace {

std::int32_t ref(Arguments args, DrawRef at) {
    const std::int32_t ahead = checked_sub(0, args[1].value(at));
    return args[0].value(at.earlier(-ahead));
}

enum class Total { sum, count, mean };

/// The draws that `sum`, `count` and `ma` cover: the last n, or all for 0.
struct TotalWindow {
    TotalWindow(std::int32_t n, DrawRef at)
        : last(at.earlier_count() + 1),
          first(checked_range(n, 0, whole_history) == 0 ? 1 : std::max(last - n + 1, 1)),
          divisor(n == 0 ? last : n) {}

    int last;
    int first;
    int divisor;  ///< n, even when there are fewer draws
};

template <Total total>
std::int32_t term(std::int32_t value) {
    return total == Total::count ? value != 0 : value;
}

template <Total total>
std::int32_t result_of(std::int32_t sum, const TotalWindow& window) {
    return total == Total::mean ? rounded_quotient(sum, window.divisor) : sum;
}

template <Total total>
std::int32_t add_up(const Operand& x, const TotalWindow& window, const History& history) {
    std::int32_t sum = 0;
    for (int number = window.first; number <= window.last; ++number) {
        sum = checked_add(sum, term<total>(x.value(history.at(number))));
    }
    return result_of<total>(sum, window);
}

template <Total total>
std::int32_t total_of(Arguments args, DrawRef at) {
    return add_up<total>(args[0], TotalWindow(args[1].value(at), at), at.history());
}

/// Answers a long window from running totals.
template <Total total>
class RunningTotalNode final : public tbtreenode {
public:
    explicit RunningTotalNode(const PreparedCall& call)
        : tbtreenode(call.plain.travel()),
          history_(call.preparation.history()),
          x_(call.args[0]),
          n_(call.args[1]),
          short_walk_(call.preparation.short_walk()) {}

    std::int32_t value(DrawRef at) const override {
        const TotalWindow window(n_.value(at), at);
        if (window.last - window.first > short_walk_) {
            const auto& totals = totals_.get(x_, history_).up_to;
            const Running& before = totals[window.first - 1];
            const Running& upto = totals[window.last - 1];
            if (std::in_range<std::int32_t>(upto.magnitude - before.magnitude)) {
                const auto earlier = std::int32_t(upto.sum - before.sum);
                return result_of<total>(checked_add(earlier, term<total>(x_.value(at))), window);
            }
        }
        return add_up<total>(x_, window, at.history());
    }

private:
    struct Running {
        std::int64_t sum = 0;
        /// The sum of the absolute values. While it fits 32 bits, no step of the sum can fail.
        std::int64_t magnitude = 0;
    };

    struct RunningTotals {
        RunningTotals(const Operand& x, const History& history) : up_to(history.draws().size() + 1) {
            for (int number = 1; number < std::ssize(up_to); ++number) {
                prefetch_ahead(history, number);
                const auto value = value_unless_failing(x, history.at(number));
                const std::int64_t added = value ? term<total>(*value) : 1LL << 31;
                up_to[number] = {up_to[number - 1].sum + added, up_to[number - 1].magnitude + std::abs(added)};
            }
        }

        std::vector<Running> up_to;  ///< by record number
    };

    History history_;
    Operand x_;
    Operand n_;
    int short_walk_;
    OnDemand<RunningTotals> totals_;
};

template <Total total>
Operand by_running_total(const PreparedCall& call) {
    if (!call.preparation.is_settled(call.args[0]) || !call.preparation.claim_table()) return call.plain;
    return make_node<RunningTotalNode<total>>(call);
}

std::int32_t omission_within(const Operand& x, DrawRef at, std::int32_t window) {
    const std::int32_t now = x.value(at);
    return draws_until(window_before(at, window), [&](DrawRef draw) { return x.value(draw) == now; });
}

/// Omission: how many draws have passed since x last had its present value.
std::int32_t ylz(Arguments args, DrawRef at) {
    return omission_within(args[0], at, whole_history);
}

/// The omission, counted up to n at most.
std::int32_t ylz_limit(Arguments args, DrawRef at) {
    const std::int32_t limit = args[1].value(at);
    return omission_within(args[0], at, limit < 0 ? whole_history : limit);
}

/// Amplitude: how far x moved since the previous draw.
std::int32_t zf(Arguments args, DrawRef at) {
    const std::int32_t now = args[0].value(at);
    return checked_distance(now, args[0].value(at.earlier(1)));
}

/// Rise or fall.
std::int32_t sj(Arguments args, DrawRef at) {
    return value_fell_or_held(args[0], at);
}

/// Rise, level or fall.
std::int32_t spj(Arguments args, DrawRef at) {
    return value_trend_class(args[0], at);
}

/// Neighbour, isolated or repeated.
std::int32_t lgc(Arguments args, DrawRef at) {
    const std::int32_t now = args[0].value(at);
    return neighbour_class(now, first_values<1>(args, at.earlier(1)));
}

/// Repeated, repeated after a gap, or neither.
std::int32_t fgz(Arguments args, DrawRef at) {
    const std::int32_t now = args[0].value(at);
    return now == args[0].value(at.earlier(1)) ? 0 : now == args[0].value(at.earlier(2)) ? 1 : 2;
}

/// Whether the last digit of x is cold, warm or hot.
std::int32_t lwr(Arguments args, DrawRef at) {
    const ColdHotRule& rule = at.history().lwrset().lwr;
    const DigitHeat heat(args.first(1), window_before(at, rule.window), 1);
    return heat.class_of(args[0].value(at), rule.cold_max, rule.hot_min);
}

/// Whether the value of an indicator (zb) is cold, warm or hot.
std::int32_t e_zblwr(Arguments args, DrawRef at) {
    const auto [now, window, cold_max, hot_min] = first_values<4>(args, at);
    tallied(now);
    std::int32_t count = 0;
    for (const DrawRef draw : window_before(at, window)) count += tallied(args[0].value(draw)) == now;
    return heat_class(count, cold_max, hot_min);
}

/// How often (cs) an indicator had its present value, this draw included.
std::int32_t e_zbcs(Arguments args, DrawRef at) {
    const std::int32_t now = args[0].value(at);
    std::int32_t count = 0;
    for (const DrawRef draw : window_from(at, args.back().value(at))) count += args[0].value(draw) == now;
    return count;
}

constexpr Keyword keywords[] = {
    {"ref", 2, ref, Reach::jump, nullptr, 1},
    {"sum", 2, total_of<Total::sum>, Reach::window, by_running_total<Total::sum>},
    {"count", 2, total_of<Total::count>, Reach::window, by_running_total<Total::count>},
    {"ma", 2, total_of<Total::mean>, Reach::window, by_running_total<Total::mean>},
    {"ylz", 1, ylz, Reach::window, by_last_occurrence},
    {"ylz_limit", 2, ylz_limit, Reach::window, by_last_occurrence},
    {"zf", 1, zf, Reach::steps},
    {"sj", 1, sj, Reach::steps},
    {"spj", 1, spj, Reach::steps},
    {"lgc", 1, lgc, Reach::steps},
    {"fgz", 1, fgz, Reach::steps},
    {"lwr", 1, lwr, Reach::window},
    {"e_zblwr", 4, e_zblwr, Reach::window},
    {"e_zbcs", 2, e_zbcs, Reach::window},
};

}  // namespace

std::span<const Keyword> look_back_keywords() {
    return keywords;
}

}  // namespace lumora
