#pragma once

#include <QStringList>

#include "core/game.h"

namespace lumora::stats {

inline constexpr int max_frequency_value = 1000;

/// `text` with a blank for every character that is neither a digit nor a line end.
QString blank_out_non_digits(QString text);

/// How many numbers `text` holds, then for each count the numbers from..to that occur so often.
/// Throws for an empty range, and for a range or a number outside 0..`max_frequency_value`.
QStringList frequency_report(const QString& text, int from, int to, const Game& game);

}  // namespace lumora::stats
