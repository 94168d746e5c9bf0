#pragma once

#include "indicators/dissection/dissection.h"
#include "indicators/indicators.h"

// The signal chart: a line derived from the values, the runs of its two-way signal, and the condition made of it.
namespace lumora {

/// The series that the signal chart draws.
struct KLine {
    enum Kind { plain, last_digit, remainder, amplitude, omission, omission_amplitude };

    Kind kind = plain;
    int divisor = 2;  ///< of `remainder`

    std::vector<std::int32_t> of(std::span<const std::int32_t> values) const;
    /// The formula and the name of this line of an indicator.
    IndicatorEntry of(const IndicatorEntry& indicator) const;
    /// "振幅图"
    QString title() const;
    /// From which value on the line counts as big.
    std::int32_t big_threshold(std::int32_t value_min, std::int32_t value_max) const;
};

enum class SignalKind { rise, even, composite, small };

/// One column of the run table: up to five draws in a row with the same signal.
struct SignalRun {
    static constexpr int longest = 5;

    int first = 0;  ///< the index of its first draw
    int length = 0;
    bool signal = false;

    bool operator==(const SignalRun&) const = default;
};

/// The table starts on a run without the signal, which is empty when the first draw has it.
std::vector<SignalRun> signal_runs(std::span<const std::int32_t> line, SignalKind kind, std::int32_t big_threshold);

/// "X" or "O"; in words "升" or "降", and so on.
QString signal_text(SignalKind kind, bool signal, bool in_words);

/// Which values of a line a condition shall allow. An unset constraint allows both.
struct SignalFilter {
    std::int32_t from = 0;
    std::int32_t to = 0;
    std::optional<bool> rising;
    std::optional<bool> odd;
    std::optional<bool> prime;
    bool tolerant = false;

    /// `last` is the line's latest value. Throws for a reversed range, and when no value passes or too many do.
    std::vector<std::int32_t> values(std::int32_t last) const;
};

/// Appends a condition to the list for `special_count` special numbers (0: the main numbers), and returns the message
/// that tells the user where to find it.
QString add_signal_condition(Indicators& indicators, int special_count, tselfzbnode condition);

}  // namespace lumora
