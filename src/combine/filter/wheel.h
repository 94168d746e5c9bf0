#pragma once

#include "combine/number_flags.h"
#include "core/bet_list.h"

namespace lumora {

inline constexpr int max_wheel_numbers = 20;

/// 中X保Y: whenever `drawn` of the chosen numbers come up, some bet holds `held` of them.
struct WheelGuarantee {
    int drawn = 6;
    int held = 5;
};

struct Wheel {
    BetList bets;
    /// False when even all the offered bets together cannot give the guarantee.
    bool is_complete = true;
};

/// Throws the reason why bets of `width` out of these numbers cannot be wheeled, if there is one.
void check_wheel(const NumberFlags& chosen, int width, WheelGuarantee guarantee);
/// A few of the offered bets, in their order, that guarantee as much as all of them do. They consist of chosen numbers.
Wheel make_wheel(const BetList& offered, const NumberFlags& chosen, WheelGuarantee guarantee);

}  // namespace lumora
