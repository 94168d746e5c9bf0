#include "widgets/chart_view.h"

#include <QPainter>
#include <QWheelEvent>

#include "core/core.h"
#include "widgets/colours.h"

namespace lumora {

ChartView::ChartView(const QString& name, ChartKind kind, const QString& title) {
    setObjectName(name);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    chart_.kind = kind;
    chart_.title = title;
    chart_.look.bln_show3d = 0;
    chart_.look.b_mark_font_size = 9;
    if (kind == ChartKind::pie) chart_.marks = ChartMarks::label_and_value;
}

void ChartView::set_series(std::vector<ChartSeries> series, ChartLabels labels) {
    chart_.data = ChartData(std::move(series), std::move(labels));
    set_first(0);
}

void ChartView::set_values(std::span<const std::int32_t> values, ChartLabels labels) {
    std::vector<ChartSeries> series(1);
    series[0].values.assign(values.begin(), values.end());
    set_series(std::move(series), std::move(labels));
}

void ChartView::set_title(const QString& title) {
    chart_.title = title;
    update();
}

void ChartView::set_marks(ChartMarks marks) {
    chart_.marks = marks;
    update();
}

void ChartView::set_3d(bool deep) {
    chart_.look.bln_show3d = deep;
    update();
}

void ChartView::set_y_max(std::optional<double> y_max) {
    chart_.y_max = y_max;
    update();
}

void ChartView::set_look(const ChartSettings& look) {
    chart_.look = look;
    update();
}

void ChartView::follow_chart_settings(const Core& core) {
    const auto apply = [this, &core] { set_look(core.datainfo.chart_set_info); };
    connect(&core.broadcasts, &Broadcasts::apply_chart_settings, this, apply);
    apply();
}

void ChartView::set_points_per_page(int points) {
    chart_.points_per_page = std::max(0, points);
    set_first(chart_.first);
}

void ChartView::set_first(int index) {
    const bool paged = chart_.points_per_page > 0 && chart_.data.count() > chart_.points_per_page;
    const int last = paged ? chart_.data.count() - 1 : 0;
    const int first = std::clamp(index, 0, last);
    if (bar_) {
        bar_->setRange(0, last);
        bar_->setValue(first);
    }
    chart_.first = first;
    update();
}

void ChartView::show_last_page() {
    set_first(chart_.data.count() - chart_.points_per_page + 1);
}

void ChartView::attach(QScrollBar* bar) {
    bar_ = bar;
    set_first(chart_.first);
    connect(bar, &QScrollBar::valueChanged, this, &ChartView::set_first);
}

void ChartView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), colours::white);
    if (chart_.kind == ChartKind::pie) {
        paint_pie_chart(painter, rect(), chart_);
    } else {
        const ChartFrame frame = paint_axis_chart(painter, rect(), chart_);
        if (overlay) overlay(painter, frame);
    }
}

void ChartView::wheelEvent(QWheelEvent* event) {
    constexpr int angle_per_point = 40;
    wheel_rest_ += event->angleDelta().x() + event->angleDelta().y();
    set_first(chart_.first - wheel_rest_ / angle_per_point);
    wheel_rest_ %= angle_per_point;
}

}  // namespace lumora
