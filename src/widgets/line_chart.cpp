#include "widgets/line_chart.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "platform/error.h"

namespace lumora {
namespace {

template <typename Continues>
t_s_zsd::Runs count_runs(const t_s_zsd& chart, int start, int end, Continues continues) {
    t_s_zsd::Runs runs;
    const auto close_run = [&] {
        runs.longest = std::max(runs.longest, runs.current);
        runs.shortest = std::min(runs.shortest, runs.current);
    };
    for (int index = start + 1; index <= end; ++index) {
        if (continues(chart.at(index).value, chart.at(index - 1).value)) {
            ++runs.current;
        } else {
            close_run();
            runs.current = 0;
        }
    }
    close_run();
    return runs;
}

}  // namespace

const t_s_zsd::Point& t_s_zsd::at(int index) const {
    if (index < 1 || index > last_index()) throw_range_error();
    return points[index - 1];
}

void t_s_zsd::choosesteps() {
    static constexpr struct {
        std::int64_t up_to;
        int major;
        int minor;
    } steps[] = {{20, 1, 1},    {50, 5, 1},      {100, 10, 2},         {200, 20, 4},
                 {500, 50, 10}, {2000, 100, 50}, {INT64_MAX, 500, 250}};
    const std::int64_t range = std::int64_t(axis_max) - axis_min;
    const auto& chosen = *std::ranges::find_if(steps, [&](const auto& step) { return range <= step.up_to; });
    y_major_step = chosen.major;
    y_minor_step = chosen.minor;
    x_label_step = points_per_page <= 20 ? 1 : points_per_page <= 100 ? 3 : points_per_page <= 200 ? 5 : 10;
    x_minor_step = 1;
}

void t_s_zsd::computescale() {
    choosesteps();
    const std::int64_t range = std::int64_t(axis_max) - axis_min;
    y_scale = double(plot_bottom - plot_top) / double(std::max<std::int64_t>(range, 1));
    y_minor_px = y_minor_step * y_scale;
    x_scale = double(plot_right - plot_left) / std::max(points_per_page - 1, 1);
    const auto steps_in = [](std::int64_t count, int step) { return (count + step - 1) / step; };
    y_major_count = steps_in(range + 1, y_major_step);
    y_minor_count = steps_in(range + 1, y_minor_step);
    x_label_count = steps_in(points_per_page, x_label_step);
    x_minor_count = steps_in(points_per_page, x_minor_step);
}

QPoint t_s_zsd::datatopoint(int index, std::int64_t value) const {
    const auto pixels = [](double distance) { return int(std::clamp(distance, -1e5, 1e5)); };
    return {plot_left + pixels((index - first_index) * x_scale),
            plot_bottom - pixels(double(value - axis_min) * y_scale)};
}

t_s_zsd::Extremes t_s_zsd::minmax(int start, int end) const {
    if (start > end) return {};
    Extremes extremes{at(start).value, at(start).value};
    for (int index = start + 1; index <= end; ++index) {
        extremes = {std::max(extremes.max, at(index).value), std::min(extremes.min, at(index).value)};
    }
    return extremes;
}

t_s_zsd::Runs t_s_zsd::equalruns(int start, int end) const {
    return count_runs(*this, start, end, std::equal_to{});
}

t_s_zsd::Runs t_s_zsd::riseruns(int start, int end) const {
    return count_runs(*this, start, end, std::greater{});
}

t_s_zsd::Runs t_s_zsd::nonriseruns(int start, int end) const {
    return count_runs(*this, start, end, std::less_equal{});
}

int zsd_omission_at(const t_s_zsd& chart, int index) {
    int earlier = index - 1;
    while (earlier >= 1 && chart.at(earlier).value != chart.at(index).value) --earlier;
    return index - earlier - 1;
}

int zsd_omission_amplitude(const t_s_zsd& chart, int index) {
    return std::abs(zsd_omission_at(chart, index) - (index > 1 ? zsd_omission_at(chart, index - 1) : 0));
}

std::int64_t zsd_amplitude_at(const t_s_zsd& chart, int index) {
    const std::int64_t value = chart.at(index).value;
    return index > 1 ? std::abs(value - chart.at(index - 1).value) : value;
}

QColor blendcolor(const QColor& first, const QColor& second, double fraction) {
    const auto mix = [&](int a, int b) { return int(std::nearbyint(fraction * a + (1 - fraction) * b)); };
    return {mix(first.red(), second.red()), mix(first.green(), second.green()), mix(first.blue(), second.blue())};
}

void aaline(const QColor& colour, QImage& canvas, const QPointF& from, const QPointF& to) {
    // A steep line is a flat one with the axes exchanged.
    const bool steep = std::abs(to.x() - from.x()) <= std::abs(to.y() - from.y());
    const QPointF start = steep ? from.transposed() : from;
    const QPointF distance = steep ? (to - from).transposed() : to - from;
    const int count = int(std::abs(distance.x()));
    if (count == 0) return;

    const auto blend = [&](QPoint pixel, double fraction) {
        if (steep) pixel = pixel.transposed();
        if (canvas.valid(pixel)) canvas.setPixelColor(pixel, blendcolor(colour, canvas.pixelColor(pixel), fraction));
    };
    const QPointF step(distance.x() < 0 ? -1 : 1, distance.y() / count);
    const double past_pixel = start.x() - std::floor(start.x());
    QPointF at = start + step * (distance.x() < 0 ? past_pixel : 1 - past_pixel);
    for (int i = 0; i < count; ++i, at += step) {
        const QPoint pixel(qRound(at.x()), int(std::floor(at.y())));
        const double fraction = at.y() - pixel.y();
        blend(pixel, 1 - fraction);
        blend(pixel + QPoint(0, 1), fraction);
    }
}

}  // namespace lumora
