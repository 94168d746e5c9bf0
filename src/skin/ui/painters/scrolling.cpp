#include <QAbstractScrollArea>

#include "skin/images.h"
#include "skin/ui/painters/painters.h"

namespace lumora::skin {
namespace {

/// Where the groups of cells start in the picture `Scrollbar`.
struct GlyphCells {
    int first_arrow, second_arrow, grip;
};
constexpr GlyphCells horizontal_glyphs{1, 5, 17};
constexpr GlyphCells vertical_glyphs{9, 13, 20};

class ScrollBarPainter {
public:
    ScrollBarPainter(const PaintJob& job, const QStyleOptionSlider& bar)
        : job_(job),
          bar_(bar),
          vertical_(bar.orientation == Qt::Vertical),
          enabled_(job.enabled() && bar.maximum > bar.minimum) {}

    void paint() const {
        job_.painter.fillRect(bar_.rect, job_.skin.Colours.ButtonFace);
        const TDataSkinObject& track = vertical_ ? job_.skin.VertScroll : job_.skin.HorzScroll;
        const QRect first = place_of(QStyle::SC_ScrollBarSubLine), second = place_of(QStyle::SC_ScrollBarAddLine);
        const QRect between = (QRegion(bar_.rect) - first - second).boundingRect();
        draw_skin_object(job_.painter, between, track, enabled_ ? normal_cell : disabled_cell);

        const GlyphCells& cells = vertical_ ? vertical_glyphs : horizontal_glyphs;
        paint_glyph(first, cells.first_arrow + state_offset(QStyle::SC_ScrollBarSubLine, 3));
        paint_glyph(second, cells.second_arrow + state_offset(QStyle::SC_ScrollBarAddLine, 3));
        if (enabled_) paint_thumb(cells.grip);
    }

private:
    QRect place_of(QStyle::SubControl part) const { return job_.place_of(QStyle::CC_ScrollBar, part); }

    /// The pressed cell follows the normal one; the hot one lies `hot` cells on.
    int state_offset(QStyle::SubControl part, int hot) const {
        if (!enabled_ || bar_.activeSubControls != part || is_in_drop_down(job_.widget)) return 0;
        return job_.is(QStyle::State_Sunken) ? 1 : job_.is(QStyle::State_MouseOver) ? hot : 0;
    }

    void paint_glyph(const QRect& rect, int cell) const {
        draw_frame_stretched(job_.painter, rect, job_.skin.Scrollbar.Image, {job_.skin.Scrollbar.Frame, cell});
    }

    void paint_thumb(int first_grip) const {
        const TDataSkinObject& thumb = vertical_ ? job_.skin.VertScrollThumb : job_.skin.HorzScrollThumb;
        const QRect rect = place_of(QStyle::SC_ScrollBarSlider);
        const int offset = state_offset(QStyle::SC_ScrollBarSlider, 2);
        draw_skin_frame(job_.painter, rect, thumb.Image, {thumb.Frame, 1 + offset},
                        {thumb.Margins, Middle::stretched, thumb.Trans});

        const int grip = point_size(job_.skin.Scrollbar.Image).height();
        if (grip >= (vertical_ ? rect.height() : rect.width()) + 2) return;
        const QSize size = vertical_ ? QSize(rect.width(), grip) : QSize(grip, rect.height());
        paint_glyph(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, size, rect), first_grip + offset);
    }

    const PaintJob& job_;
    const QStyleOptionSlider& bar_;
    const bool vertical_;
    const bool enabled_;
};

}  // namespace

bool paint_scroll_bar(const PaintJob& job) {
    const auto* bar = job.as<QStyleOptionSlider>();
    if (!bar || !job.skin.Scrollbar) return false;
    ScrollBarPainter(job, *bar).paint();
    return true;
}

bool has_view_border(const QWidget* widget) {
    return qobject_cast<const QAbstractScrollArea*>(widget);
}

bool paint_view_border(const PaintJob& job) {
    const QRect rect = job.option.rect;
    draw_outline(job.painter, rect, job.skin.Colours.ButtonShadow);
    if (has_view_border(job.widget))
        draw_outline(job.painter, rect.adjusted(1, 1, -1, -1), job.skin.Colours.ButtonFace);
    return true;
}

}  // namespace lumora::skin
