#pragma once

#include <QStringList>
#include <span>

#include "core/core.h"

// What the pages of the extended-charts window have in common when they show a draw.
namespace lumora::stats {

/// A heading for each main and special position: "红号1" ... "红号6", "蓝号", each followed by `suffix`.
QStringList position_headings(const Core& core, const QString& suffix = {});

/// "01 05 07 ".
QString spaced_numbers(std::span<const std::int32_t> numbers);
/// The main numbers, and after `divider` the special ones if there are any.
QString spaced_draw(const Game& game, const draw_record& draw, const QString& divider);

}  // namespace lumora::stats
