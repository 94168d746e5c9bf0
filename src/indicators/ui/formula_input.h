#pragma once

#include <optional>

#include "indicators/indicators.h"
#include "indicators/ui/indicator_tree.h"
#include "widgets/controls.h"
#include "widgets/dialog.h"

namespace lumora {

/// Assisted input (fzsr) of a formula: a click on an operator, a function or an indicator appends its code.
class Tf_fzsr : public Dialog {
public:
    Tf_fzsr(Indicators& indicators, QWidget* parent);

    /// Emptied whenever the dialog is shown; after 确定 in lower case and without blanks.
    QLineEdit* const e_fzsr = line_edit("e_fzsr");

protected:
    bool confirm() override;
    void showEvent(QShowEvent* event) override;

private:
    void append(const QString& code);

    Indicators& indicators_;
    QListWidget* const lb_computor = list_box("lb_computor");
    IndicatorTree* const tv_zbzs = new IndicatorTree("tv_zbzs");
};

/// Asks for a formula in a `Tf_fzsr`; nothing after 取消.
std::optional<QString> ask_formula(Indicators& indicators, QWidget* parent);

}  // namespace lumora
