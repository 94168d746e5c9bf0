#pragma once

#include <QButtonGroup>

#include "indicators/dissection/signal_line.h"
#include "indicators/ui/dissection/dissection_view.h"
#include "indicators/ui/dissection/frozen_grid.h"
#include "widgets/chart_view.h"
#include "widgets/controls.h"

namespace lumora {

/// 信号图 (ftc): a line derived from the values, above the runs of one of its signals.
class SignalView : public DissectionView {
public:
    explicit SignalView(Indicators& indicators);

    void reset() override;

protected:
    void refill() override;

private:
    void lay_out();
    void set_up_chart();
    KLine k_line() const;
    SignalKind signal_kind() const { return SignalKind(signal_kinds_.checkedId()); }

    /// Shows the chosen line, with the big/small threshold that suits `threshold_of`.
    void refresh_signal_view(const KLine& threshold_of);
    void fill_signal_chart();
    void fill_signal_rows();
    void cap_y_axis();
    /// Moves the left edge of the page by `points`, and keeps its right edge.
    void zoom(int points);
    void make_condition();
    void offer_code();

    Indicators& indicators_;
    std::vector<std::int32_t> line_;
    QButtonGroup line_kinds_;
    QButtonGroup signal_kinds_;

    ChartView* const Chart_ftc = new ChartView("Chart_ftc", ChartKind::line, "走势图");
    QScrollBar* const sb_ftc_h = named("sb_ftc_h", new QScrollBar(Qt::Horizontal));
    FrozenGrid* const sg_ftc_signal = new FrozenGrid("sg_ftc_signal");
    QComboBox* const cb_ftc_ysd = number_combo("cb_ftc_ysd", 2, 20, 2);
    QComboBox* const cb_ftc_dxd = typed_number_combo("cb_ftc_dxd", 1, 1000, 1);
    QComboBox* const cb_ftc_showstyle = combo_box("cb_ftc_showstyle", {"符号表示", "文字表示"});
    QCheckBox* const cb_ftc_limit_y = check_box("cb_ftc_limit_y", "限制y轴最大值");
    QComboBox* const cb_ftc_y_max = typable(combo_box(
        "cb_ftc_y_max",
        QString("10 20 30 40 50 60 70 80 90 100 120 150 200 250 300 350 400 500 600 700 800 900 1000").split(' '), 4));
    QPushButton* const bb_ftc_larger = button("bb_ftc_larger", "放大");
    QPushButton* const bb_ftc_smaller = button("bb_ftc_smaller", "缩小");
    QPushButton* const b_ftc_filter = button("b_ftc_filter", "过滤设置");
    QPushButton* const b_zbcode = button("b_zbcode", "指标代码");
};

}  // namespace lumora
