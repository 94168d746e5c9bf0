#include "formula/zones.h"

#include "formula/number_properties.h"

namespace lumora {
namespace {

constexpr int max_value_classes = 20;
constexpr int max_class_size = 2000;

int class_of(int mode, std::int32_t value) {
    if (mode == 0) return 0;
    if (mode == 1) return is_prime(value) ? 0 : 1;
    return checked_range(value % mode, 0, mode - 1);
}

}  // namespace

std::vector<std::int32_t> split_range_into_zones(int zones, std::int32_t low, std::int32_t high) {
    std::vector<std::int32_t> bounds;
    for (int zone = 0; zone <= zones; ++zone) bounds.push_back(zone_bound(zones, low, high, zone));
    return bounds;
}

std::vector<std::int32_t> zone_tables(const Game& game, int zones) {
    return split_range_into_zones(checked_range(zones, 2, 15), game.number_min, game.number_max);
}

std::int32_t value_class_table::class_ordered_value(int position) const {
    if (classes.empty()) return 1;
    for (const auto& values : classes) {
        if (position >= 1 && position <= std::ssize(values)) return values[position - 1];
        if (position >= 1) position -= int(values.size());
    }
    throw_range_error();
}

value_class_table build_value_classes(int mode, std::int32_t low, std::int32_t high) {
    value_class_table table;
    if (mode < 0 || mode > max_value_classes) return table;
    table.classes.resize(mode < 2 ? mode + 1 : mode);
    for (std::int64_t value = low; value <= high; ++value) {
        auto& values = table.classes[class_of(mode, std::int32_t(value))];
        if (std::ssize(values) == max_class_size) throw_range_error();
        values.push_back(std::int32_t(value));
    }
    return table;
}

}  // namespace lumora
