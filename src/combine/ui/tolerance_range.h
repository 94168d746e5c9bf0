#pragma once

#include <QWidget>

#include "combine/tolerance.h"
#include "widgets/controls.h"

namespace lumora {

/// The switch and the two bounds of a total tolerance, which they change as the user works them.
class ToleranceRange : public QWidget {
public:
    /// The lists are named `list_name` + "_from" and + "_to", and offer 0..highest.
    ToleranceRange(TotalTolerance& tolerance, const QString& switch_name, const QString& list_name,
                   int highest = max_total_tolerance);

    /// Shows the tolerance after something else changed it.
    void refresh();

private:
    void store();

    TotalTolerance& tolerance_;
    QCheckBox* const switch_;
    QComboBox* const from_;
    QComboBox* const to_;
};

}  // namespace lumora
