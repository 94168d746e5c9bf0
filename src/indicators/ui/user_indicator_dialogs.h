#pragma once

#include <optional>

#include "indicators/indicators.h"
#include "widgets/controls.h"
#include "widgets/dialog.h"

namespace lumora {

/// Shows an indicator's code (zbcode), to copy it or to save it in a user group (fz).
class Tf_zbcode : public Dialog {
public:
    Tf_zbcode(Indicators& indicators, QWidget* parent);

    /// Shows the dialog modally. 保存指标 stores the indicator and broadcasts the change; true then.
    bool offer(const IndicatorEntry& indicator);

protected:
    bool confirm() override;

private:
    void copy_code();

    Indicators& indicators_;
    QLineEdit* const e_zb_name = line_edit("e_zb_name");
    QLineEdit* const e_zb_code = line_edit("e_zb_code");
    QComboBox* const cb_fz = combo_box("cb_fz");
    QPushButton* const b_save = button("b_save", "保存指标");
};

/// Enters or edits one user indicator (selfzb).
class Tf_addselfzb : public Dialog {
public:
    Tf_addselfzb(Indicators& indicators, QWidget* parent);

    /// Shows the dialog modally, starting from `indicator`; nothing after 取消.
    std::optional<IndicatorEntry> edit(const QString& caption, const IndicatorEntry& indicator = {});

protected:
    bool confirm() override;

private:
    QLineEdit* const e_formula = line_edit("e_formula");
    QLineEdit* const e_name = line_edit("e_name");
    QPushButton* const b_fzsr = button("b_fzsr", "辅助输入");
};

}  // namespace lumora
