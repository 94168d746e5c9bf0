#pragma once

#include <QString>

#include "formula/draw_ref.h"

namespace lumora {

/// Whether no value of the formula exceeds its even share of the draws by more than `limit` percentage points.
/// False for a text that is no formula; a value outside 0..2000 throws the range error.
bool formula_share_within_limit(const QString& text, const History& history, double limit);

}  // namespace lumora
