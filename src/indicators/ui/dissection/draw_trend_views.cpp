#include "indicators/ui/dissection/draw_trend_views.h"

#include <QPainter>

#include "formula/formula_texts.h"
#include "platform/error.h"
#include "platform/files.h"
#include "platform/text.h"
#include "platform/ui/boxes.h"
#include "widgets/chart_dialogs.h"
#include "widgets/colours.h"

namespace lumora {
namespace {

/// Writes a label above its point or, where another one is in the way, below it. Without room there, it is left out.
void draw_label_in_free_room(QPainter& painter, const QPoint& point, const QString& text, QRegion& taken) {
    QRect room(0, 0, painter.fontMetrics().horizontalAdvance(text), painter.fontMetrics().ascent());
    for (const int side : {-1, 1}) {
        room.moveCenter(point + QPoint(0, side * (room.height() / 2 + 5)));
        if (taken.intersects(room)) continue;
        taken += room;
        return painter.drawText(room, Qt::AlignCenter | Qt::TextDontClip, text);
    }
}

}  // namespace

MeanTrendView::MeanTrendView(const Core& core, AutoScrollMenu& menu)
    : DrawTrendView("i_zhzs", "sb_zhzs_h", "cb_jzzsshowqs"),
      core_(core),
      lines_{{{check_box("cb_cgx", "常规线", true), 1, colours::black},
              {check_box("cb_twojz", "二期均值", true), 2, colours::dark_green},
              {check_box("cb_threejz", "三期均值"), 3, QColor(163, 64, 191)},
              {check_box("cb_fourjz", "四期均值"), 4, QColor(248, 134, 7)},
              {check_box("cb_fivejz", "五期均值"), 5, colours::red},
              {check_box("cb_tenjz", "十期均值"), 10, colours::blue}}} {
    Row choices;
    for (const Line& line : lines_) {
        choices.add(line.shown);
        on_click(line.shown, this, [this] { redraw(); });
    }
    QPushButton* b_dczbz = button("b_dczbz", "导出指标值");
    on_click(b_dczbz, this, &MeanTrendView::export_values);
    lay_out(Column{
        Flow{choices, shown_count_, b_dczbz},
        "黑色:常规线    绿色：二期均值    紫色：三期均值    橙色：四期均值    红色:五期均期    蓝色:十期均期   "});
    scroll_by(menu, "t_jzzs_scroll");
}

tcoordinate MeanTrendView::value_axes(const QPainter& painter, const QRect& area) const {
    const qint64 lowest = dissection_->value_min;
    const qint64 span = dissection_->range_size() - 1;
    const qint64 step = span / 10 + 1;
    QStringList labels;
    for (int tick = 1; tick <= std::min<qint64>(span, 10); ++tick) labels << QString::number(lowest + tick * step);
    tcoordinate axes = draw_axes_in(painter, area, labels);
    axes.y_from = 10 * lowest;
    axes.y_to = 10 * (lowest + span);
    axes.y_step_major = 10 * step;
    axes.y_step_minor = span <= 200 ? 10 : axes.y_step_major;
    return axes;
}

void MeanTrendView::paint(QPainter& painter, const QRect& area) const {
    tcoordinate axes = value_axes(painter, area);
    coordinate_draw_axes(axes, painter);
    draw_level(painter, axes, double(axes.y_from + axes.y_to) / 2);
    painter.setRenderHint(QPainter::Antialiasing);
    QRegion taken(0, axes.origin_y + 5, area.width(), area.height());
    for (const Line& line : lines_) {
        if (!line.shown->isChecked()) continue;
        const auto tenths = [&](int index) { return moving_average(dissection_->values, index, line.length); };
        // What lies below the range rests on the axis.
        const QPolygon points =
            plot(painter, axes, 0, [&](int index) { return std::max<qint64>(tenths(index), axes.y_from); });
        painter.setPen(line.colour);
        painter.drawPolyline(points);
        for (int point = 1; point < points.size(); ++point) {
            const std::int64_t mean = tenths(first_shown() + point);
            const QString text = line.length == 1 ? QString::number(mean / 10) : tenths_text(mean);
            draw_label_in_free_room(painter, points[point], text, taken);
        }
    }
}

void MeanTrendView::export_values() {
    const QStringList lines = dissection_->export_lines();
    if (const auto path = choose_file_to_save(this, {"导出指标值", "指标值(*.txt)|*.txt", core_.path(), ".txt"})) {
        write_lines(*path, lines);
    }
}

ResidueTrendView::ResidueTrendView() : DrawTrendView("i_yszsd", "sb_yszsd_h", "cb_yszsd") {
    lay_out(Flow{cb_ysstyle, shown_count_});
    on_pick({cb_ysstyle}, [this] { redraw(); });
}

void ResidueTrendView::paint(QPainter& painter, const QRect& area) const {
    constexpr std::array line_colours{colours::red, colours::blue, colours::dark_green};
    const int style = cb_ysstyle->currentIndex();
    const int charts = style == 0 ? 3 : 2;
    const int first_divisor = style == 0 ? 3 : 4 + 2 * style;
    const int height = area.height() / charts;
    for (int chart = 0; chart < charts; ++chart) {
        draw_remainder_trend(painter, QRect(0, chart * height, area.width(), height), first_divisor + chart,
                             line_colours[chart]);
    }
}

void ResidueTrendView::draw_remainder_trend(QPainter& painter, const QRect& area, int divisor,
                                            const QColor& colour) const {
    QStringList labels;
    for (int remainder = 1; remainder < divisor; ++remainder) labels << QString::number(remainder);
    tcoordinate axes = draw_axes_in(painter, draw_title(painter, area, QString("除%1余数").arg(divisor)), labels);
    axes.y_to = divisor - 1;
    coordinate_draw_axes(axes, painter);
    const auto remainder = [&](int index) { return dissection_->values[index] % divisor; };
    const QPolygon points = plot(painter, axes, 4, remainder);
    for (int point = 1; point < points.size(); ++point) {
        draw_label_above(painter, points[point], QString::number(remainder(first_shown() + point)));
    }
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(colour);
    painter.drawPolyline(points);
    painter.restore();
}

DataDistributionView::DataDistributionView(AutoScrollMenu& menu)
    : DrawTrendView("i_mlsjfbd", "sb_mlsjfbd_h", "cb_sysjfbdqs") {
    for (int style = 1; style <= 15; ++style) cb_fbd_style->addItem("图" + chinese_numeral(style));
    cb_fbd_style->setCurrentIndex(1);
    for (QLineEdit* edit : {e_fbd_min, e_fbd_max}) edit->setMaximumWidth(fontMetrics().horizontalAdvance("0000000000"));
    lay_out(Flow{cb_fbd_style, Row{"最小值：", e_fbd_min}, Row{"最大值：", e_fbd_max}, b_fbd_gx, shown_count_});
    scroll_by(menu, "t_sjfbd_scroll");
    on_pick({cb_fbd_style}, [this] { rebuild_rows(); });
    on_click(b_fbd_gx, this, &DataDistributionView::rebuild_rows);
}

void DataDistributionView::refill() {
    DrawTrendView::refill();
    rebuild_rows();
}

void DataDistributionView::rebuild_rows() {
    const int lowest = int_of(e_fbd_min);
    const int highest = int_of(e_fbd_max);
    const qint64 span = qint64(highest) - lowest;
    const bool usable = span > 0 && span < DistributionRows::most;
    if (usable) {
        rows_ = build_distribution_order(lowest, highest, cb_fbd_style->currentIndex() + 2);
    } else {
        e_fbd_min->setText("0");
        e_fbd_max->setText("35");
    }
    row_places_ = int_of(e_fbd_max) - int_of(e_fbd_min) + 1;
    redraw();
    if (usable) return;
    throw Error(span > 0 ? "数据分布图中，最大值与最小值之差不能大于100。" : "数据分布图中，最大值必须大于最小值。");
}

void DataDistributionView::paint(QPainter& painter, const QRect& area) const {
    if (rows_.distribution_order.empty()) return;
    QStringList labels;
    for (const std::int32_t value : rows_.distribution_order) labels << inttostr2(value);
    tcoordinate axes = draw_axes_in(painter, area, labels.mid(1));
    axes.y_from = 1;
    axes.y_to = row_places_;
    coordinate_draw_axes(axes, painter);
    int rows_below = 0;
    for (const int size : rows_.distribution_group_sizes) {
        if (rows_below > 0) draw_level(painter, axes, rows_below + 0.5);
        rows_below += size;
    }
    draw_balls(painter, axes, [this](std::int32_t value) { return rows_.distribution_row_of(value); });
}

FieldTrendView::FieldTrendView(const Core& core, AutoScrollMenu& menu)
    : DrawTrendView("i_mlsjtyzsd", "sb_mlsjtyzsd_h", "cb_sysjtyzsdqs"), core_(core) {
    for (int chart = 1; chart <= FieldCharts::chart_count; ++chart) {
        cb_mlsjtyzsd->addItem("田野走势图" + chinese_numeral(chart));
    }
    lay_out(Flow{Row{"总行数：", cb_tyd_zhs}, cb_mlsjtyzsd, shown_count_, b_tyd_modify});
    scroll_by(menu, "t_tyzsd_scroll");
    on_pick({cb_tyd_zhs}, [this] { load(); });
    on_pick({cb_mlsjtyzsd}, [this] { redraw(); });
    on_click(b_tyd_modify, this, &FieldTrendView::edit_rows);
}

void FieldTrendView::refill() {
    DrawTrendView::refill();
    load();
}

void FieldTrendView::load() {
    charts_ = load_field_charts(core_.program_folder, int_of(cb_tyd_zhs));
    redraw();
}

void FieldTrendView::edit_rows() {
    // After a failed load the rows at hand are those of another file.
    if (charts_.row_count != int_of(cb_tyd_zhs)) load();
    FieldCharts edited = charts_;
    auto& rows = edited.field_chart_rows[cb_mlsjtyzsd->currentIndex()];
    Tf_tyzsd_modify dialog(this);
    for (int row = 0; row < FieldCharts::most_rows; ++row) dialog.e_tyd[row]->setText(rows[row]);
    if (!dialog.ask()) return;
    for (int row = 0; row < FieldCharts::most_rows; ++row) rows[row] = dialog.e_tyd[row]->text();
    save_field_charts(core_.program_folder, edited);
    charts_ = edited;
    redraw();
}

void FieldTrendView::paint(QPainter& painter, const QRect& area) const {
    const int chart = cb_mlsjtyzsd->currentIndex();
    QStringList labels;
    for (int row = 0; row < charts_.row_count; ++row) {
        labels << painter.fontMetrics().elidedText(charts_.field_chart_rows[chart][row], Qt::ElideRight,
                                                   area.width() / 3);
    }
    tcoordinate axes = draw_axes_in(painter, area, labels);
    axes.y_to = charts_.row_count + 1;
    coordinate_draw_axes(axes, painter);
    for (int row = 1; row <= std::min(charts_.row_count, FieldCharts::most_rows - 1); ++row) {
        draw_level(painter, axes, row + 0.5);
    }
    draw_balls(painter, axes, [&](std::int32_t value) { return charts_.row_of(chart, value); });
}

}  // namespace lumora
