#pragma once

#include <QListWidget>

#include "core/core.h"
#include "widgets/table.h"

// The lists and grids around the plan text.
namespace lumora::plans {

/// A list that draws each plan's name on a rounded card.
QListWidget* plan_card_list(const QString& name);

/// Lists the working set's draws (kjh), goes to the last, and makes the grid as wide as its columns.
void ssjh_kjh_grid(TableView& grid, const Core& core);

/// A cell in the colours of the formula grids.
Cell plan_formula_cell(const QString& text, int column);

}  // namespace lumora::plans
