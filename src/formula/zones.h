#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

#include "core/game.h"
#include "formula/checked.h"

// Cutting a range of values into zones of neighbours, or into classes of like values.
namespace lumora {

/// The last value of zone `zone` (from 1) when low..high is cut into `zones`; low - 1 for zone 0. The last zones take
/// the remainder, one each. No zones throw the division error.
inline std::int32_t zone_bound(int zones, std::int32_t low, std::int32_t high, int zone) {
    const std::int32_t size = checked_narrow(std::int64_t(high) - low + 1);
    const std::int64_t width = checked_div(size, zones);
    const std::int64_t narrow_zones = std::int64_t(zones) - size % zones;
    return checked_narrow(std::int64_t(low) - 1 + zone * width + std::max<std::int64_t>(zone - narrow_zones, 0));
}

/// The same for the main numbers of a game.
inline std::int32_t zone_bound(const Game& game, int zones, int zone) {
    return zone_bound(zones, game.number_min, game.number_max, zone);
}

/// The bounds of the zones 0..zones: (3, 1, 20) gives 0, 6, 13, 20.
std::vector<std::int32_t> split_range_into_zones(int zones, std::int32_t low, std::int32_t high);

/// The bounds of the main numbers in 2..15 zones.
std::vector<std::int32_t> zone_tables(const Game& game, int zones);

/// The values of a range, class by class, each class ascending.
struct value_class_table {
    std::vector<std::vector<std::int32_t>> classes;

    /// The value at a position (from 1) when the classes are read one after another; 1 when there are no classes.
    /// A position beyond them throws the range error.
    std::int32_t class_ordered_value(int position) const;
};

/// Mode 0: one class. 1: primes, then the rest. 2..20: by the remainder of that divisor. Any other: no classes.
/// A class of more than 2000 values throws the range error.
value_class_table build_value_classes(int mode, std::int32_t low, std::int32_t high);

}  // namespace lumora
