#pragma once

#include <QString>

#include "combine/combine.h"
#include "combine/filter/wheel.h"

namespace lumora {

enum class FilterAction {
    regular,        ///< 常规过滤: all bets of pool and bankers that pass
    further,        ///< 继续过滤: the bets of the bet list that pass
    random,         ///< 机选组号: random bets of pool and bankers, bound by the options alone
    random_passed,  ///< 过滤后机选
    wheel,          ///< 旋转缩水: the bets of a wheel that pass
    wheel_passed,   ///< 过滤后旋转: a wheel of the bets that pass
};

struct FilterRequest {
    FilterAction action = FilterAction::regular;
    int random_count = 10;
    std::uint64_t seed = 0;
    WheelGuarantee guarantee;
};

struct FilterResult {
    BetList bets;
    QString notice;  ///< what the user should know about the bets, if anything
};

/// Assembles a bet list as the history stood before the filter draw; the present list is left alone. Throws when a
/// condition does not compile or fails at a candidate, and when no bet can be made.
FilterResult run_filter(Combine& combine, const FilterRequest& request = {});

}  // namespace lumora
