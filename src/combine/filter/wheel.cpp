#include "combine/filter/wheel.h"

#include <algorithm>
#include <bit>

#include "core/combinations.h"
#include "platform/error.h"

namespace lumora {
namespace {

/// A set of chosen numbers: bit i stands for the i-th of them.
using Mask = std::uint32_t;

std::vector<Mask> masks_of(const BetList& bets, const std::vector<std::int32_t>& chosen) {
    std::vector<Mask> masks(bets.rows.size());
    for (int index = 0; index < bets.bet_count(); ++index) {
        for (const int number : bets.numbers(index)) {
            masks[index] |= Mask(1) << (std::ranges::lower_bound(chosen, number) - chosen.begin());
        }
    }
    return masks;
}

std::vector<Mask> all_outcomes(int chosen_count, int drawn) {
    std::vector<Mask> outcomes;
    enumcombos(0, chosen_count - 1, drawn, [&](std::span<const std::int32_t> bits) {
        Mask& outcome = outcomes.emplace_back();
        for (const int bit : bits) outcome |= Mask(1) << bit;
    });
    return outcomes;
}

auto covered_by(Mask mask, int held) {
    return [=](Mask other) { return std::popcount(mask & other) >= held; };
}

/// Of the bets that cover the last open outcome, one that covers many others too; -1 when none covers it.
int best_cover(const std::vector<Mask>& bets, const std::vector<Mask>& open, int held) {
    std::vector<int> covering;
    for (int index = 0; index < std::ssize(bets); ++index) {
        if (covered_by(open.back(), held)(bets[index])) covering.push_back(index);
    }
    // Trying them all takes minutes for 20 numbers, and saves few bets.
    constexpr std::size_t most_tried = 48;
    int best = -1;
    std::ptrdiff_t best_gain = 0;
    for (std::size_t i = 0; i < covering.size(); i += covering.size() / most_tried + 1) {
        const std::ptrdiff_t gain = std::ranges::count_if(open, covered_by(bets[covering[i]], held));
        if (gain > best_gain) std::tie(best, best_gain) = std::pair(covering[i], gain);
    }
    return best;
}

}  // namespace

void check_wheel(const NumberFlags& chosen, int width, WheelGuarantee guarantee) {
    if (chosen.count() < guarantee.drawn || chosen.count() > max_wheel_numbers) {
        throw Error(QString("此旋转矩阵需要%1至%2个号码，现在选了%3个。")
                        .arg(guarantee.drawn)
                        .arg(max_wheel_numbers)
                        .arg(chosen.count()));
    }
    if (width < guarantee.held) throw Error(QString("每注只有%1个号码，无法保中%2个。").arg(width).arg(guarantee.held));
}

Wheel make_wheel(const BetList& offered, const NumberFlags& chosen, WheelGuarantee guarantee) {
    const std::vector<Mask> bets = masks_of(offered, chosen.numbers());
    std::vector<Mask> open = all_outcomes(chosen.count(), guarantee.drawn);
    Wheel wheel{.bets = {.width = offered.width}};
    std::vector<int> taken;
    while (!open.empty()) {
        if (const int best = best_cover(bets, open, guarantee.held); best >= 0) {
            taken.push_back(best);
            std::erase_if(open, covered_by(bets[best], guarantee.held));
        } else {
            wheel.is_complete = false;
            open.pop_back();
        }
    }
    std::ranges::sort(taken);
    for (const int index : taken) wheel.bets.add(offered.rows[index]);
    return wheel;
}

}  // namespace lumora
