#pragma once

#include <QString>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "formula/draw_ref.h"

// Statistics of all numbers at a draw, that draw included. A drawn number above 49 throws the range error.
namespace lumora {

/// Indexed by number: how many draws ago it last came up. 0 for one of this draw, and for one that never came up.
std::vector<int> main_number_omissions(DrawRef at);
std::vector<int> extra_number_omissions(DrawRef at);

struct MeanAndDeviation {
    float mean = 0;
    float deviation = 0;  ///< of the population
};

/// No numbers throw the division error.
MeanAndDeviation mean_and_deviation(std::span<const std::int32_t> numbers);

/// Every number of the game in one of three ascending lists.
struct ColdWarmHotSplit {
    std::vector<std::int32_t> cold_main_numbers;
    std::vector<std::int32_t> warm_main_numbers;
    std::vector<std::int32_t> hot_main_numbers;
    std::vector<std::int32_t> cold_extra_numbers;
    std::vector<std::int32_t> warm_extra_numbers;
    std::vector<std::int32_t> hot_extra_numbers;
};

/// By the history's cold/warm/hot rules; a setting outside 0..255 throws the range error.
ColdWarmHotSplit split_cold_warm_hot(DrawRef at);
/// Nothing for a draw number that is not in the history.
std::optional<ColdWarmHotSplit> split_cold_warm_hot(const History& history, std::int32_t draw_id);

/// How many main numbers are cold, warm and hot: " 3:12: 5".
QString cold_warm_hot_ratio_text(DrawRef at);

}  // namespace lumora
