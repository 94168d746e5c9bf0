#pragma once

#include "indicators/dissection/value_split.h"
#include "indicators/ui/dissection/dissection_view.h"
#include "widgets/chart_view.h"

namespace lumora {

/// A page that counts something over the latest draws or a range of draws, and shows it as a pie and as bars.
class CountChartsView : public DissectionView {
public:
    void reset() override { range_.reset(dissection_); }

protected:
    /// What tells the controls of two such pages apart.
    struct Names {
        QString subject;  ///< starts the titles of the charts
        QString draws;    ///< in the names of the controls that choose the draws
        QString charts;   ///< in the names of the charts and their controls
        QString from;
        QString to;
    };

    explicit CountChartsView(const Names& names);

    /// Lays out the page with the view's own controls.
    void lay_out(const LayoutItem& choices, const LayoutItem& beside_3d);
    void refill() override;
    /// Counts over `span`, and hands the result to `draw_count_charts`.
    virtual void count(DrawSpan span) = 0;
    void draw_count_charts(std::span<const std::int32_t> counts, const QStringList& labels);

    static constexpr int bars_per_page = 20;
    ChartView* const bars_;

private:
    /// Nothing while the typed text is no number.
    std::optional<int> latest_count() const;

    ChartView* const pie_;
    QScrollBar* const bar_scroll_;
    QRadioButton* const by_latest_;
    QComboBox* const latest_;
    QScrollBar* const latest_scroll_;
    QRadioButton* const by_range_;
    const DrawRangeCombos range_;
    QLabel* const range_length_;
    QRadioButton* const as_counts_;
    QRadioButton* const as_percentages_;
    QCheckBox* const deep_;
};

/// 出现次数统计图 (tjt): how often each value occurred.
class OccurrenceView : public CountChartsView {
public:
    OccurrenceView();

protected:
    void count(DrawSpan span) override;

private:
    QRadioButton* const rb_appcs_regular = radio("rb_appcs_regular", "常规", true);
    QRadioButton* const rb_appcs_sx = radio("rb_appcs_sx", "升序");
    QRadioButton* const rb_appcs_jx = radio("rb_appcs_jx", "降序");
    QCheckBox* const cb_appcs_showall = check_box("cb_appcs_showall", "柱形图整页显示");
};

/// 分项统计 (fxtj): how many values fell into each of a few classes.
class ItemStatisticsView : public CountChartsView {
public:
    ItemStatisticsView();

    void reset() override;

protected:
    void count(DrawSpan span) override;

private:
    ValueSplit split() const;

    QRadioButton* const rb_jo = radio("rb_jo", "奇偶", true);
    QRadioButton* const rb_zh = radio("rb_zh", "质合");
    QRadioButton* const rb_fq = radio("rb_fq", "分区");
    QRadioButton* const rb_ys = radio("rb_ys", "除");
    QComboBox* const combo_fq = number_combo("combo_fq", 2, 35, 2);
    QComboBox* const combo_ys = number_combo("combo_ys", 2, 35, 3);
    QPushButton* const b_fxtj_fqfw = button("b_fxtj_fqfw", "分区及范围");
};

}  // namespace lumora
