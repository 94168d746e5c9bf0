#pragma once

#include <QString>
#include <array>
#include <span>
#include <vector>

#include "combine/tolerance.h"
#include "indicators/indicators.h"

namespace lumora {

/// The two filters of the special numbers: for a play-way with one of them, and for one with two.
enum class SpecialZone { blue, second };

inline constexpr int max_special_tolerance = 15;

/// One of the conditions with a fixed meaning (常规条件).
struct StandardRule {
    enum class Kind {
        either,  ///< the number is of one of two classes
        values,  ///< a formula has one of the chosen values
        mean,    ///< the mean over the last draws lies between two bounds
    };

    Kind kind;
    const char* name;  ///< what the names of its controls share
    const char* caption;

    std::array<const char*, 2> classes{};
    bool (*is_first_class)(int number, const Game& game) = nullptr;

    const char* formula = nullptr;
    const char* indicator_name = nullptr;

    int draws = 0;  ///< the candidate included
};

/// In the order in which they are judged, shown and stored.
std::span<const StandardRule> standard_rules(SpecialZone zone);

/// What the user set for a `StandardRule`.
struct StandardCondition {
    bool selected = false;
    bool tolerant = false;
    int chosen_class = 0;
    std::vector<std::int32_t> values;
    QString from;  ///< the bounds of a mean, as typed
    QString to;

    /// Ticks or unticks it, with what follows from that for a rule of this kind.
    void select(bool on, StandardRule::Kind kind, const Game& game);
    /// Throws when a bound is no number.
    std::pair<double, double> bounds() const;

    bool operator==(const StandardCondition&) const = default;
};

/// The settings of one filter page, apart from its custom conditions and its pool.
struct SpecialConditions {
    explicit SpecialConditions(SpecialZone which) : zone(which), standard(standard_rules(which).size()) {}

    /// Unticks everything. The blue number's chosen values outlast this; those of the second zone do not.
    void reset(const Game& game);

    SpecialZone zone;
    std::vector<StandardCondition> standard;  ///< one for each of `standard_rules`
    TotalTolerance tolerance;
};

inline tselfzb& custom_conditions_of(Indicators& indicators, SpecialZone zone) {
    return zone == SpecialZone::blue ? indicators.blue_custom_conditions : indicators.second_zone_custom_conditions;
}

}  // namespace lumora
