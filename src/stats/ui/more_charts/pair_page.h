#pragma once

#include <QScrollBar>

#include "combine/combine.h"
#include "stats/more_charts/pair_counts.h"
#include "stats/ui/more_charts/rebuilt_page.h"
#include "widgets/controls.h"
#include "widgets/layout.h"

namespace lumora::stats {

/// 相生相克 (xsxk): how often every two numbers were drawn together, and which pairs stand out.
class PairPage : public RebuiltPage {
public:
    explicit PairPage(Combine& combine);

    /// The working set changed: the custom range starts again from the latest hundred draws.
    void forget_range() { range_stale_ = true; }

protected:
    void refill() override;
    void resizeEvent(QResizeEvent* event) override;

private:
    LayoutItem make_conditions(Combine& combine);
    LayoutItem make_lists();
    void follow_latest_count();
    void follow_draw(QComboBox* combo, int& record_number);

    void offer_draws();
    std::span<const draw_record> chosen_draws() const;
    void fill_matrix(const PairCounts& counts);
    void size_cells();

    const Core& core_;
    PairThresholds thresholds_;
    int latest_count_ = 100;
    int from_record_ = 0;  ///< the custom range, by record numbers
    int to_record_ = 0;
    bool range_stale_ = true;
    int smallest_cell_ = 0;  ///< the side that the highest count needs

    QRadioButton* const rb_xsxk_self = radio("rb_xsxk_self", "自定义");
    QComboBox* const combo_xsxk_nearqs = typable(combo_box("combo_xsxk_nearqs"));
    QScrollBar* const sb_xsxk = named("sb_xsxk", new QScrollBar(Qt::Horizontal));
    QComboBox* const cb_xsxk_from = typable(combo_box("cb_xsxk_from"));
    QComboBox* const cb_xsxk_to = typable(combo_box("cb_xsxk_to"));
    QLabel* const l_xsxk = label("l_xsxk");
    QLabel* const l_xsxk_xs = label("l_xsxk_xs");  ///< xs: 相生
    QLabel* const l_xsxk_xk = label("l_xsxk_xk");  ///< xk: 相克
    QListWidget* const lb_xsxk_xs = list_box("lb_xsxk_xs");
    QListWidget* const lb_xsxk_xk = list_box("lb_xsxk_xk");
    TableView* const sg_xsxk = new TableView("sg_xsxk");
};

}  // namespace lumora::stats
