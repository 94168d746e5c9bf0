#pragma once

#include <optional>

#include "indicators/indicators.h"
#include "indicators/ui/indicator_tree.h"
#include "widgets/controls.h"
#include "widgets/dialog.h"

namespace lumora {

/// Chooses an indicator (zb) from the collection, or takes a typed formula.
class Tf_zbchoose : public Dialog {
public:
    Tf_zbchoose(Indicators& indicators, QWidget* parent);

    /// After 确定: the code in lower case, and both texts without blanks. The caption may be empty.
    IndicatorEntry indicator() const { return {e_zbcode->text(), e_zbname->text()}; }

    /// Read whenever the dialog is shown.
    IndicatorArea area_mode = IndicatorArea::all;

    QLineEdit* const e_zbcode = line_edit("e_zbcode");
    QLineEdit* const e_zbname = line_edit("e_zbname");

protected:
    bool confirm() override;
    void showEvent(QShowEvent* event) override;

private:
    void set_indicator(const IndicatorEntry& indicator);

    Indicators& indicators_;
    IndicatorTree* const tv_zbzs = new IndicatorTree("tv_zbzs");
    QPushButton* const b_fzsr = button("b_fzsr", "辅助输入");
};

/// Asks for an indicator in a `Tf_zbchoose`, starting from `current`; nothing after 取消.
std::optional<IndicatorEntry> choose_indicator(Indicators& indicators, QWidget* parent,
                                               IndicatorArea area = IndicatorArea::all,
                                               const IndicatorEntry& current = {}, const QString& caption = "指标选择");

/// Offers all groups in a check list (the dialog f_loadsyszb), and returns the lines of the ticked groups' indicators.
QStringList choose_indicator_lines(const Indicators& indicators, QWidget* parent);

}  // namespace lumora
