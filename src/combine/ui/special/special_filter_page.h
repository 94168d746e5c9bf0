#pragma once

#include <QWidget>

#include "combine/combine.h"
#include "combine/special/special_conditions.h"
#include "widgets/controls.h"
#include "widgets/layout.h"

namespace lumora {

class StandardConditionsPanel;
class ToleranceRange;

/// What the two filter pages of the special numbers share: the conditions with their file at the left, and the run
/// that fills `extra_bet_list`, which each shows in its own way at the right.
class SpecialFilterPage : public QWidget {
    Q_OBJECT

public:
    /// Drops the conditions. The results stay.
    void reset_conditions();
    /// Asks for a condition file and loads it.
    void load_conditions();

protected:
    SpecialFilterPage(Combine& combine, SpecialZone zone);

    void lay_out(const LayoutItem& results);

    /// Removes the prediction row and throws the request to start again, if there is such a row.
    virtual void refuse_prediction_row() = 0;
    /// After 重置, and after a condition file was loaded.
    virtual void conditions_replaced() {}
    /// After a run has delivered its results.
    virtual void run_finished() {}

    Combine& combine_;
    Core& core_;

private:
    QWidget* make_condition_pages();
    LayoutItem make_buttons();
    void show_conditions();
    void save_conditions();
    void start();

    SpecialConditions conditions_;
    StandardConditionsPanel* const standard_;
    ToleranceRange* const tolerance_;
};

}  // namespace lumora
