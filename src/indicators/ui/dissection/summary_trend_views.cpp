#include "indicators/ui/dissection/summary_trend_views.h"

#include <QPainter>

#include "platform/text.h"

namespace lumora {
namespace {

constexpr int segment_places = 20;
constexpr int gap_places = 36;

}  // namespace

SegmentTrendView::SegmentTrendView() : TrendView("i_sjzfdzs", "sb_sjzfdzs_h") {
    for (int offset = 10; offset >= -10; --offset) cb_wztj->addItem(QString::number(offset));
    cb_wztj->setCurrentText("1");
    lay_out(Flow{Row{"区段长度：", cb_qdcd}, Row{"位置调节：", cb_wztj}, Row{"显示内容：", cb_xslr}});
    on_pick({cb_qdcd, cb_wztj, cb_xslr}, [this] { cut(int(segment_table.size()) - first_shown()); });
}

void SegmentTrendView::refill() {
    cut(segment_places);
}

void SegmentTrendView::cut(int shown_segment) {
    segment_table =
        cut_segments(dissection_->values, int_of(cb_qdcd), int_of(cb_wztj), SegmentStatistic(cb_xslr->currentIndex()));
    lowest_ = highest_ = 0;
    for (const DrawSegment& segment : segment_table) {
        lowest_ = std::min(lowest_, segment.statistic);
        highest_ = std::max(highest_, segment.statistic);
    }
    const int count = int(segment_table.size());
    scroll_to(count - shown_segment, count);
}

void SegmentTrendView::paint(QPainter& painter, const QRect& area) const {
    tcoordinate axes = stepped_axes_in(painter, area, segment_places, lowest_, highest_, 3);
    axes.x_labels.resize(segment_places);
    coordinate_draw_axes(axes, painter);
    std::vector<qint64> statistics;
    QList<QStringList> captions;
    // The line runs on to the first segment beyond the axis.
    for (int place = 0; place <= segment_places && first_shown() + place < std::ssize(segment_table); ++place) {
        const auto [draws, statistic] = segment_table[first_shown() + place];
        statistics.push_back(statistic);
        if (place == segment_places) break;
        captions << QStringList{dissection_->draw_text(draws.first),
                                dissection_->draw_text(draws.first + draws.count - 1),
                                QString("(共%1期)").arg(draws.count)};
    }
    // Under the y axis there is no room for one.
    if (!captions.isEmpty()) captions.first().clear();
    draw_captions(painter, axes, captions);
    draw_numbered_points(painter, axes, statistics);
}

ValueGapView::ValueGapView() : TrendView("i_dgqzylzs", "sb_dgqzylzzs_h") {
    cb_dgqzylzs->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    cb_dgqzylzs->setMinimumContentsLength(8);
    lay_out(Row{"取值选择", cb_dgqzylzs, Stretch{}});
    refill_on({cb_dgqzylzs});
}

void ValueGapView::refill() {
    if (std::exchange(listed_, dissection_).lock() != dissection_) {
        QStringList choices;
        for (const std::int32_t value : dissection_->listed_values(dissection_->all()))
            choices << QString::number(value);
        cb_dgqzylzs->clear();
        cb_dgqzylzs->addItems(choices);
    }
    const std::optional<int> value = try_int(cb_dgqzylzs->currentText());
    value_gap_list = value ? calc_value_gaps(dissection_->values, *value) : std::vector<ValueGap>();
    value_gap_max = 0;
    for (const ValueGap& gap : value_gap_list) value_gap_max = std::max(value_gap_max, gap.omission);
    const int count = int(value_gap_list.size());
    scroll_to(count - gap_places, count);
}

void ValueGapView::paint(QPainter& painter, const QRect& area) const {
    std::vector<qint64> omissions;
    std::vector<qint64> amplitudes;
    QList<QStringList> captions;
    for (int entry = first_shown(); entry < std::ssize(value_gap_list) && captions.size() < gap_places; ++entry) {
        const auto [index, omission] = value_gap_list[entry];
        omissions.push_back(omission);
        amplitudes.push_back(std::abs(omission - (entry > 0 ? value_gap_list[entry - 1].omission : 0)));
        const QString draw = dissection_->draw_text(index);
        captions << QStringList{draw.left(4), draw.mid(4)};
    }
    const auto draw_chart = [&](int top, const QString& title, const std::vector<qint64>& values) {
        const QRect half(0, top, area.width(), area.height() / 2);
        const QRect room = draw_title(painter, half, cb_dgqzylzs->currentText() + title);
        tcoordinate axes = stepped_axes_in(painter, room, gap_places, 0, value_gap_max, 2);
        coordinate_draw_axes(axes, painter);
        draw_captions(painter, axes, captions);
        draw_numbered_points(painter, axes, values);
    };
    draw_chart(0, "的遗漏走势", omissions);
    draw_chart(area.height() / 2, "的遗漏振幅走势", amplitudes);
}

}  // namespace lumora
