#include "stats/ui/more_charts/chart_pages.h"

#include <QGroupBox>
#include <QScrollBar>

namespace lumora::stats {

ChartPage::ChartPage(const QString& stem, const Core& core)
    : core_(core), stem_(stem), view_(new BallChartView(stem, core)) {}

void ChartPage::lay_out(Flow options, const QString& refresh_name) {
    QPushButton* refresh = button(refresh_name, "刷新");
    on_click(refresh, this, &ChartPage::redraw);
    set_layout(this, Column{named("gb_" + stem_, group({}, options.add(refresh))), grow(view_)});
}

void ChartPage::refill() {
    redraw();
    view_->horizontalScrollBar()->setValue(1);
}

void ChartPage::start_over() {
    view_->start_over();  // first, because the old selection does not fit the new columns
    redraw();
}

QRadioButton* ChartChoicePage::add_choice(const QString& name, const QString& caption,
                                          std::function<BallChart()> chart) {
    QRadioButton* choice = radio(name, caption, !chosen_);
    if (!chosen_) chosen_ = chart;
    on(choice, &QRadioButton::toggled, this, [this, chart = std::move(chart)](bool checked) {
        if (!checked) return;
        chosen_ = chart;
        start_over();
    });
    return choice;
}

FeaturePage::FeaturePage(const Core& core) : ChartChoicePage("whfb", core) {
    Flow options{add_choice("rb_txfb_wh", "尾号图", [&core] { return tail_chart(core); }),
                 add_choice("rb_txfb_jo", "奇偶", [&core] { return parity_chart(core); }),
                 add_choice("rb_txfb_zh", "质合", [&core] { return prime_chart(core); })};
    int divisor = 3;
    for (const char* caption : {"除三余数", "除四余数", "除五余数", "除六余数", "除七余数", "除八余数", "除九余数"}) {
        options.add(add_choice(QString("rb_txfb_c%1ys").arg(divisor), caption,
                               [&core, divisor] { return remainder_chart(core, divisor); }));
        ++divisor;
    }
    lay_out(options, "b_txfb_refresh");
}

ExtendPage::ExtendPage(const Core& core) : ChartChoicePage("extend", core) {
    QComboBox* cb_extend_fq = number_combo("cb_extend_fq", 2, 11, 3);
    QRadioButton* rb_extend_gsd = add_choice("rb_extend_gsd", "个数图", class_count_chart);
    QRadioButton* rb_extend_fq =
        add_choice("rb_extend_fq", "分区出号个数", [cb_extend_fq] { return zone_count_chart(int_of(cb_extend_fq)); });
    QRadioButton* rb_extend_hz = hidden(add_choice("rb_extend_hz", "和值分布", sum_chart));
    lay_out({rb_extend_gsd, rb_extend_fq, Row{cb_extend_fq, "区"}, rb_extend_hz}, "b_extend_refresh");
    on(cb_extend_fq, &QComboBox::activated, this, [this, rb_extend_fq] {
        if (rb_extend_fq->isChecked()) start_over();
    });
}

}  // namespace lumora::stats
