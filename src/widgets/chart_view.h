#pragma once

#include <QPointer>
#include <QScrollBar>
#include <QWidget>
#include <cstdint>
#include <span>

#include "widgets/chart.h"

namespace lumora {

struct Core;

/// The program's line, bar and pie chart. It paints one page, at a cost that does not grow with the series.
///
///     ChartView* chart = new ChartView("chart", ChartKind::bars, "出现次数条形图");
///     chart->set_points_per_page(20);
///     chart->attach(scroll_bar);
///     chart->set_values(counts, [names](int index) { return names[index]; });
class ChartView : public QWidget {
    Q_OBJECT

public:
    /// Starts flat and red, with grid lines, points and value marks.
    ChartView(const QString& name, ChartKind kind, const QString& title = {});

    const Chart& chart() const { return chart_; }

    /// Both replace what is shown and go to the first page. `labels` is kept: let it hold the values it needs.
    void set_series(std::vector<ChartSeries> series, ChartLabels labels = {});
    void set_values(std::span<const std::int32_t> values, ChartLabels labels = {});

    void set_title(const QString& title);
    void set_marks(ChartMarks marks);
    void set_3d(bool deep);
    void set_y_max(std::optional<double> y_max);
    void set_look(const ChartSettings& look);
    /// Takes the look from `datainfo.chart_set_info`, now and on every `apply_chart_settings`.
    void follow_chart_settings(const Core& core);

    /// 0 shows all points.
    void set_points_per_page(int points);
    /// Scrolls so that point `index` is leftmost. A chart that fits its page stays at 0.
    void set_first(int index);
    /// Shows the last points, with one empty slot after them.
    void show_last_page();
    /// Lets a scroll bar of the caller's move the page; the chart keeps its range and position right.
    void attach(QScrollBar* bar);

    /// When set, paints over a line or bar chart. Must not throw.
    std::function<void(QPainter& painter, const ChartFrame& frame)> overlay;

    QSize sizeHint() const override { return {420, 280}; }
    QSize minimumSizeHint() const override { return {160, 120}; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    Chart chart_;
    QPointer<QScrollBar> bar_;
    int wheel_rest_ = 0;
};

}  // namespace lumora
