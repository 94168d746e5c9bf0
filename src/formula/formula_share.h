#pragma once

#include <QString>
#include <cstdint>
#include <span>

#include "formula/draw_ref.h"

namespace lumora {

/// Whether no value exceeds its even share by more than `limit` percentage points.
bool share_within_limit(std::span<const std::int32_t> values, double limit);

/// The same of a formula's values at all draws. False for a text that is no formula, or one that fails at a draw.
bool formula_share_within_limit(const QString& text, const History& history, double limit);

}  // namespace lumora
