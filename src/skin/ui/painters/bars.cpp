#include <QLabel>

#include "skin/images.h"
#include "skin/ui/painters/painters.h"

namespace lumora::skin {
namespace {

enum StatusCell { lowered = 1, raised, without_bevel };

bool paint_status_frame(const PaintJob& job, StatusCell cell) {
    const TDataSkinObject& edges = job.skin.StatusBarEdges;
    if (!edges) return false;
    draw_skin_object(job.painter, job.option.rect, edges, cell);
    return true;
}

/// Null for a bar that the plain look must paint: one without pictures, or one that only shows that work goes on.
const QStyleOptionProgressBar* skinned_progress(const PaintJob& job) {
    const auto* bar = job.as<QStyleOptionProgressBar>();
    const bool has_pictures = job.skin.Progress && (job.skin.Progress.Style != 1 || job.skin.ProgressChunk);
    return bar && has_pictures && bar->maximum > bar->minimum ? bar : nullptr;
}

/// Turns the painter for a vertical bar, which grows upward, and returns the bar as it lies.
QRect lay_down(const PaintJob& job) {
    const QRect rect = job.option.rect;
    if (job.is(QStyle::State_Horizontal)) return rect;
    job.painter.translate(rect.left(), rect.bottom() + 1);
    job.painter.rotate(-90);
    return {QPoint(), rect.size().transposed()};
}

void paint_chunks(const PaintJob& job, const QRect& whole, int length) {
    const TDataSkinObject& chunk = job.skin.ProgressChunk;
    job.painter.setClipRect(whole.adjusted(2, 0, -2, 0), Qt::IntersectClip);
    if (chunk.Tile) {
        const int height = point_size(chunk.Image).height();
        const QRect strip(whole.left() + chunk.Margins.left() + 2, whole.top() + (whole.height() - height) / 2, length,
                          height);
        draw_frame_tiled_bar(job.painter, strip, chunk.Image, {}, {}, true);
    } else {
        const QRect strip(whole.left() + 2, whole.top() + 2, length, whole.height() - 4);
        draw_frame_three_part(job.painter, strip, chunk.Image, {}, chunk.Margins);
    }
}

void paint_channel(const PaintJob& job, bool vertical) {
    const TDataSkinObject& track = vertical ? job.skin.TrackVert : job.skin.Track;
    const QRect groove = job.place_of(QStyle::CC_Slider, QStyle::SC_SliderGroove);
    const QSize own = point_size(track.Image);
    const QSize size = vertical ? QSize(own.width(), groove.height()) : QSize(groove.width(), own.height());
    const QMargins& ends = track.Margins;
    const QMargins caps =
        vertical ? QMargins(0, ends.top(), 0, ends.bottom()) : QMargins(ends.left(), 0, ends.right(), 0);
    draw_skin_frame(job.painter, QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, size, groove), track.Image, {},
                    {caps});
}

}  // namespace

bool paint_status_bar(const PaintJob& job) {
    const bool has_panels = job.widget && job.widget->findChild<QLabel*>();
    return paint_status_frame(job, has_panels ? without_bevel : lowered);
}

bool paint_status_panel(const PaintJob& job) {
    return paint_status_frame(job, lowered);
}

bool paint_size_grip(const PaintJob& job) {
    const TDataSkinObject& extras = job.skin.ExtraImages;
    if (!extras) return false;
    QRect place = cell_rect(extras.Image, {extras.Frame});
    place.moveBottomRight(job.option.rect.bottomRight() - QPoint(1, 1));
    draw_frame_stretched(job.painter, place, extras.Image, {extras.Frame, 5});
    return true;
}

bool paint_progress_ground(const PaintJob& job) {
    if (!skinned_progress(job)) return false;
    const TDataSkinObject& progress = job.skin.Progress;
    const Middle middle = progress.Style == 1 ? Middle::stretched : progress.slicing().middle;
    draw_skin_frame(job.painter, lay_down(job), progress.Image, {progress.Frame, 1}, {progress.Margins, middle});
    return true;
}

bool paint_progress(const PaintJob& job) {
    const auto* bar = skinned_progress(job);
    if (!bar) return false;
    const QRect whole = lay_down(job);
    const double share = (double(bar->progress) - bar->minimum) / (double(bar->maximum) - bar->minimum);
    const int length = qRound(whole.width() * std::clamp(share, 0.0, 1.0));

    const TDataSkinObject& progress = job.skin.Progress;
    if (progress.Style == 1) {
        paint_chunks(job, whole, length);
    } else {
        const QRect done(whole.topLeft(), QSize(length, whole.height()));
        draw_skin_frame(job.painter, done, progress.Image, {progress.Frame, 2},
                        {progress.Margins, progress.slicing().middle});
    }
    return true;
}

bool paint_track_bar(const PaintJob& job) {
    if (!job.as<QStyleOptionSlider>()) return false;
    QStyleOptionSlider ticks = *job.as<QStyleOptionSlider>();
    ticks.subControls &= QStyle::SC_SliderTickmarks;
    job.plain.drawComplexControl(QStyle::CC_Slider, &ticks, &job.painter, job.widget);

    const bool vertical = ticks.orientation == Qt::Vertical;
    paint_channel(job, vertical);
    const Skin& skin = job.skin;
    const TDataSkinObject& thumb = vertical && skin.TrackbarThumbVert ? skin.TrackbarThumbVert : skin.TrackbarThumbHorz;
    const QRect handle = job.place_of(QStyle::CC_Slider, QStyle::SC_SliderHandle);
    if (thumb) {
        draw_frame_stretched(job.painter, handle, thumb.Image, {thumb.Frame, 2});
    } else {
        draw_outline(job.painter, handle, skin.Colours.ButtonShadow);
    }
    return true;
}

}  // namespace lumora::skin
