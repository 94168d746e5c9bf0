#pragma once

#include <QWidget>
#include <vector>

#include "combine/special/special_conditions.h"
#include "widgets/controls.h"
#include "widgets/layout.h"

namespace lumora {

/// 常规条件: a row of controls for each standard condition, which they change as the user works them.
class StandardConditionsPanel : public QWidget {
public:
    StandardConditionsPanel(Indicators& indicators, SpecialConditions& conditions);

    /// Shows the conditions after something else changed them.
    void refresh();

private:
    /// The controls of one condition; those that its kind does not have are null.
    struct Controls {
        QCheckBox* select = nullptr;
        QCheckBox* tolerant = nullptr;
        QWidget* setting = nullptr;  ///< holds the following ones
        QComboBox* classes = nullptr;
        QLineEdit* values = nullptr;
        QLineEdit* from = nullptr;
        QLineEdit* to = nullptr;
    };

    void add_row(Grid& grid, int index);
    LayoutItem make_class_list(int index, Controls& controls);
    LayoutItem make_value_picker(int index, Controls& controls);
    LayoutItem make_bounds(int index, Controls& controls);
    void pick_values(int index);

    Indicators& indicators_;
    SpecialConditions& conditions_;
    const std::span<const StandardRule> rules_;
    std::vector<Controls> rows_;
};

}  // namespace lumora
