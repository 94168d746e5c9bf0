#pragma once

#include <array>
#include <vector>

#include "indicators/ui/criteria_panel.h"
#include "widgets/dialog.h"

namespace lumora {

/// Picks small numbers from a field of squares, one by one or by criteria.
class Tf_getchoiceextend : public Dialog {
public:
    explicit Tf_getchoiceextend(QWidget* parent);

    /// Offers from..to, as far as they lie within 0..99. 振幅 and 二期均值 compare with `previous`, and are disabled
    /// without it.
    void prepare_value_choice(int from, int to, std::optional<int> previous);

    /// Shows the dialog modally; nothing after 取消.
    std::optional<std::vector<std::int32_t>> pick(const std::vector<std::int32_t>& preselected);

private:
    void select_where(const std::function<bool(int number)>& wanted);
    void select_none();
    void reset();
    void select_by_criteria();

    int choice_from = 0;
    int choice_to = -1;
    int choice_previous = 0;
    std::array<QAbstractButton*, 100> value_labels{};
    QGridLayout* const squares_ = new QGridLayout;
    CriteriaPanel* const criteria_ = new CriteriaPanel(CriteriaPanel::Kind::numbers);
    QPushButton* const b_reset = button("b_reset", "重置");
    QPushButton* const b_allnotsel = button("b_allnotsel", "全不选");
    QPushButton* const b_reverse = button("b_reverse", "反选");
    QPushButton* const b_allsel = button("b_allsel", "全选");
    QPushButton* const b_filterzs = hidden(button("b_filterzs", "过滤助手"));
};

}  // namespace lumora
