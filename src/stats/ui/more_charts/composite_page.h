#pragma once

#include "stats/more_charts/composite_shapes.h"
#include "stats/ui/more_charts/rebuilt_page.h"

namespace lumora::stats {

/// 综合形态 (zhxt): a coloured shape digit for each number of a draw, and for each gap between its numbers.
class CompositePage : public RebuiltPage {
public:
    explicit CompositePage(const Core& core);

protected:
    void refill() override;

private:
    ShapeRule chosen_rule() const;

    const Core& core_;
    std::vector<std::pair<QRadioButton*, ShapeRule>> fixed_rules_;
    int free_divisor_ = 6;

    QRadioButton* const rb_zhxt_cnys = radio("rb_zhxt_cnys", "除");
    QCheckBox* const cb_zhxt_whfx = check_box("cb_zhxt_whfx", "尾号分析", true);
    QCheckBox* const cb_zhxt_hide = check_box("cb_zhxt_hide", "隐掉间隔数");
    TableView* const sg_zhxt = new TableView("sg_zhxt");
};

}  // namespace lumora::stats
