#pragma once

#include <functional>

#include "widgets/controls.h"
#include "widgets/page.h"
#include "widgets/table.h"

namespace lumora::stats {

/// A page of the extended-charts window: it is built anew every time the user turns to it.
class RebuiltPage : public Page {
protected:
    void hideEvent(QHideEvent* event) override;

    /// Keeps `value` at the last whole number of at least `lowest` that `combo` showed, and then runs `changed`.
    /// Any other text is still being typed, and changes nothing.
    void follow_number(QComboBox* combo, int lowest, int& value, std::function<void()> changed);

    /// Makes a column at least as wide as `sample`.
    static void widen_column(TableView* table, int column, const QString& sample);
    /// Selects the last row, and gives the table the focus unless the user is typing.
    void show_last_row(TableView* table);
};

}  // namespace lumora::stats
