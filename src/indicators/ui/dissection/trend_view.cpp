#include "indicators/ui/dissection/trend_view.h"

#include <QCoreApplication>
#include <QPainter>
#include <QWheelEvent>
#include <cmath>

#include "formula/formula_texts.h"
#include "indicators/ui/dissection/cross_hair.h"
#include "widgets/colours.h"

namespace lumora {
namespace {

constexpr int draws_per_label = 3;
constexpr int ball_radius = 10;

int widest(const QFontMetrics& metrics, const QStringList& texts) {
    int width = 0;
    for (const QString& text : texts) width = std::max(width, metrics.horizontalAdvance(text));
    return width;
}

void draw_centred(QPainter& painter, const QPoint& centre, const QString& text) {
    painter.drawText(QRect(centre, QSize(0, 0)), Qt::AlignCenter | Qt::TextDontClip, text);
}

}  // namespace

class TrendView::Picture : public QWidget {
public:
    explicit Picture(TrendView& view) : view_(view) { setMinimumSize(320, 270); }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.fillRect(rect(), colours::white);
        painter.setPen(colours::black);
        view_.paint(painter, rect());
        cross_->draw(painter, rect());
    }

    void wheelEvent(QWheelEvent* event) override { QCoreApplication::sendEvent(view_.bar_, event); }

private:
    TrendView& view_;
    CrossHair* const cross_ = new CrossHair(this);
};

TrendView::TrendView(const QString& picture_name, const QString& bar_name)
    : picture_(named(picture_name, new Picture(*this))), bar_(named(bar_name, new QScrollBar(Qt::Horizontal))) {
    bar_->setPageStep(10);
    scroll_to(0, 0);
    on(bar_, &QScrollBar::valueChanged, this, &TrendView::redraw);
}

void TrendView::lay_out(const LayoutItem& tools) {
    set_layout(this, Column{grow(picture_), bar_, tools}, 4);
}

void TrendView::scroll_by(AutoScrollMenu& menu, const QString& timer_name) {
    menu.drive(timer_name, this, bar_);
    picture_->setContextMenuPolicy(Qt::CustomContextMenu);
    on(picture_, &QWidget::customContextMenuRequested, this,
       [this, &menu](const QPoint& point) { menu.popup(picture_->mapToGlobal(point)); });
}

void TrendView::scroll_to(int first, int count) {
    bar_->setRange(1, std::max(count, 1));
    bar_->setValue(first + 1);
    redraw();
}

QRect TrendView::draw_title(QPainter& painter, const QRect& area, const QString& title) {
    painter.drawText(area.adjusted(0, 4, 0, 0), Qt::AlignHCenter, title);
    return area.adjusted(0, painter.fontMetrics().height(), 0, 0);
}

tcoordinate TrendView::axes_in(const QPainter& painter, const QRect& area, const QStringList& y_labels,
                               int lines_below) {
    const QFontMetrics metrics = painter.fontMetrics();
    const int left = std::max(30, widest(metrics, y_labels) + 16);
    const QRect plot = area.adjusted(left, 28, -40, -12 - lines_below * metrics.height());
    return {.origin_x = plot.left(),
            .origin_y = plot.bottom(),
            .plot_width = double(plot.width()),
            .plot_height = double(plot.height()),
            .y_labels = y_labels};
}

tcoordinate TrendView::stepped_axes_in(const QPainter& painter, const QRect& area, int places, qint64 lowest,
                                       qint64 highest, int lines_below) {
    const qint64 bottom = std::min<qint64>(lowest, 0);
    const qint64 step = (std::max<qint64>(highest, 0) - bottom) / 10 + 1;
    QStringList labels;
    for (int tick = 1; tick <= 10; ++tick) labels << QString::number(bottom + tick * step);
    tcoordinate axes = axes_in(painter, area, labels, lines_below);
    axes.x_from = 1;
    axes.x_to = places;
    axes.y_from = bottom;
    axes.y_to = bottom + 10 * step;
    axes.y_step_minor = axes.y_step_major = step;
    return axes;
}

void TrendView::draw_level(QPainter& painter, const tcoordinate& axes, double y) {
    const int height = axes.origin_y - int(std::lround((y - double(axes.y_from)) * axes.y_px_per_unit));
    painter.save();
    painter.setPen(QPen(QColor(128, 0, 128), 1, Qt::DashLine));
    painter.drawLine(axes.origin_x, height, axes.origin_x + int(axes.plot_width), height);
    painter.restore();
}

void TrendView::draw_label_above(QPainter& painter, const QPoint& point, const QString& text) {
    draw_centred(painter, point - QPoint(0, 5 + painter.fontMetrics().height() / 2), text);
}

void TrendView::draw_numbered_points(QPainter& painter, const tcoordinate& axes, const std::vector<qint64>& values) {
    draw_level(painter, axes, double(axes.y_from + axes.y_to) / 2);
    QPolygon points;
    for (const qint64 value : values) {
        points << coordinate_plot_point(axes, painter, points.size() + 1, value, 5);
        // The first point lies on the y axis, whose labels are at its left.
        const QString text = QString::number(value);
        const int aside = points.size() == 1 ? painter.fontMetrics().horizontalAdvance(text) / 2 + 2 : 0;
        draw_label_above(painter, points.last() + QPoint(aside, 0), text);
    }
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.drawPolyline(points);
    painter.restore();
}

void TrendView::draw_captions(QPainter& painter, const tcoordinate& axes, const QList<QStringList>& captions) {
    const QFontMetrics metrics = painter.fontMetrics();
    int width = 0;
    for (const QStringList& lines : captions) width = std::max(width, widest(metrics, lines));
    const int stride = int((width + 2) / std::max(axes.x_px_per_unit, 1.0)) + 1;
    // From the right, so that the newest caption is the one that always shows.
    for (qsizetype index = captions.size() - 1; index >= 0; index -= stride) {
        QPoint centre = coordinate_position(axes, index + 1, axes.y_from) + QPoint(0, 5 + metrics.height() / 2);
        for (const QString& line : captions[index]) {
            draw_centred(painter, centre, line);
            centre.ry() += metrics.height();
        }
    }
}

DrawTrendView::DrawTrendView(const QString& picture_name, const QString& bar_name, const QString& combo_name)
    : TrendView(picture_name, bar_name),
      shown_count_(combo_box(combo_name, {"显示36期", "显示45期", "显示54期", "显示60期", "显示66期"})) {
    on_pick({shown_count_}, [this] { redraw(); });
}

void DrawTrendView::refill() {
    scroll_to(dissection_->count() - 37, dissection_->count());
}

int DrawTrendView::shown_count() const {
    return shown_draws_from_caption(shown_count_->currentText());
}

DrawSpan DrawTrendView::shown_draws() const {
    return DrawSpan::between(first_shown(), std::min(first_shown() + shown_count(), dissection_->count() - 1));
}

tcoordinate DrawTrendView::draw_axes_in(const QPainter& painter, const QRect& area, const QStringList& y_labels) const {
    const DrawSpan draws = shown_draws();
    tcoordinate axes = axes_in(painter, area, y_labels, 1);
    axes.x_from = draws.first;
    axes.x_to = draws.first + shown_count();
    axes.x_step_major = draws_per_label;
    for (int offset = draws_per_label; offset < draws.count; offset += draws_per_label) {
        axes.x_labels << dissection_->draw_text(draws.first + offset);
    }
    return axes;
}

QPolygon DrawTrendView::plot(QPainter& painter, const tcoordinate& axes, int radius,
                             const std::function<qint64(int)>& y_of) const {
    const DrawSpan draws = shown_draws();
    QPolygon points;
    for (int index = draws.first; index < draws.first + draws.count; ++index) {
        points << coordinate_plot_point(axes, painter, index, y_of(index), radius, dissection_->is_prediction(index));
    }
    return points;
}

void DrawTrendView::draw_balls(QPainter& painter, const tcoordinate& axes,
                               const std::function<int(std::int32_t)>& row_of) const {
    const QPolygon points = plot(painter, axes, 1, [&](int index) { return row_of(dissection_->values[index]); });
    const auto values = dissection_->values_in(shown_draws());
    QFont bold = painter.font();
    bold.setBold(true);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.drawPolyline(points);
    painter.setFont(bold);
    painter.setBrush(colours::blue);
    for (qsizetype index = 1; index < points.size(); ++index) {
        // A long number stretches its ball: white digits would vanish beside it.
        const QString text = QString::number(values[index]);
        const int half_width = std::max(ball_radius, painter.fontMetrics().horizontalAdvance(text) / 2 + 2);
        painter.setPen(colours::black);
        painter.drawEllipse(points[index], half_width, ball_radius);
        painter.setPen(colours::white);
        draw_centred(painter, points[index], text);
    }
    painter.restore();
}

}  // namespace lumora
