#pragma once

#include "indicators/dissection/omissions.h"
#include "indicators/dissection/trends.h"
#include "indicators/ui/dissection/trend_view.h"

// The two trends whose points each stand for a stretch of draws.
namespace lumora {

/// 按期数分段走势 (sjzfdzs): one figure for each segment of the history.
class SegmentTrendView : public TrendView {
public:
    SegmentTrendView();

protected:
    void refill() override;
    void paint(QPainter& painter, const QRect& area) const override;

private:
    /// Cuts anew, with the segment that is `shown_segment` from the end leftmost.
    void cut(int shown_segment);

    std::vector<DrawSegment> segment_table;
    std::int64_t lowest_ = 0;
    std::int64_t highest_ = 0;
    QComboBox* const cb_qdcd =
        combo_box("cb_qdcd", QString("50 45 40 35 30 25 20 15 10 9 8 7 6 5 4 3 2").split(' '), 13);
    QComboBox* const cb_wztj = combo_box("cb_wztj");
    QComboBox* const cb_xslr =
        combo_box("cb_xslr", {"区段总和", "区段平均值", "区段最大值", "区段最小值", "区段平均振幅", "相同个数"});
};

/// 单个取值遗漏走势 (dgqzylzs): the omissions of one value, and their amplitudes.
class ValueGapView : public TrendView {
public:
    ValueGapView();

protected:
    void refill() override;
    void paint(QPainter& painter, const QRect& area) const override;

private:
    std::vector<ValueGap> value_gap_list;
    int value_gap_max = 0;
    /// Whose values the combo box offers. It is filled only when the page is shown, since it can be long.
    std::weak_ptr<const Dissection> listed_;
    QComboBox* const cb_dgqzylzs = combo_box("cb_dgqzylzs");
};

}  // namespace lumora
