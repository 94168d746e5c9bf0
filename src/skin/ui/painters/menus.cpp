#include <QMenu>

#include "skin/images.h"
#include "skin/ui/painters/painters.h"

namespace lumora::skin {
namespace {

constexpr int glyph_size = 16;
constexpr int text_flags = Qt::AlignVCenter | Qt::TextShowMnemonic | Qt::TextSingleLine;

QColor item_text_colour(const PaintJob& job) {
    const SkinColours& colours = job.skin.Colours;
    if (job.enabled()) return job.is(QStyle::State_Selected) ? colours.HilightText : colours.MenuText;
    return colours.ButtonShadow == colours.MenuText ? QColor(Qt::gray) : colours.ButtonShadow;
}

void DrawSeparator(const PaintJob& job) {
    const TDataSkinObject& items = job.skin.MenuItem;
    const QRect rect = job.option.rect;
    if (!items)
        return job.painter.fillRect(rect.left(), rect.center().y(), rect.width(), 1, job.skin.Colours.ButtonShadow);

    // Of a picture that is too high, the bottom rows show.
    QRect whole = rect;
    whole.setTop(std::min(rect.top(), rect.bottom() + 1 - point_size(items.Image).height()));
    job.painter.setClipRect(rect, Qt::IntersectClip);
    draw_frame_three_part(job.painter, whole, items.Image, {items.Frame, 2}, items.Margins);
}

/// A line through points that are given from the middle of `box`.
void draw_mark(QPainter& painter, const QRect& box, QPolygonF points) {
    points.translate(QRectF(box).center());
    painter.setRenderHint(QPainter::Antialiasing);
    painter.drawPolyline(points);
}

void DrawMenuItemContent(const PaintJob& job, const QStyleOptionMenuItem& item) {
    QPainter& painter = job.painter;
    const auto visual = [&](const QRect& rect) { return QStyle::visualRect(item.direction, item.rect, rect); };
    const auto aligned = [&](Qt::Alignment side) {
        return text_flags | int(QStyle::visualAlignment(item.direction, side));
    };
    painter.setPen(QPen(item_text_colour(job), 1.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));

    const int glyph_top = item.rect.top() + (item.rect.height() - glyph_size) / 2;
    const QRect glyph(item.rect.left() + 1 + job.skin.MenuItem.Margins.left(), glyph_top, glyph_size, glyph_size);
    if (!item.icon.isNull()) {
        if (item.checked) draw_outline(painter, visual(glyph).adjusted(-1, -1, 1, 1), job.skin.Colours.ButtonShadow);
        item.icon.paint(&painter, visual(glyph), Qt::AlignCenter, job.enabled() ? QIcon::Normal : QIcon::Disabled);
    } else if (item.checked) {
        draw_mark(painter, visual(glyph), QPolygonF({{-4, 0}, {-1, 3}, {4, -3}}));
    }

    QFont font = item.font;
    if (item.menuItemType == QStyleOptionMenuItem::DefaultItem) font.setBold(true);
    painter.setFont(font);
    const QRect text(QPoint(glyph.right() + 4, item.rect.top()), item.rect.bottomRight());
    painter.drawText(visual(text), aligned(Qt::AlignLeft), item.text.section('\t', 0, 0));
    painter.drawText(visual(text.adjusted(0, 0, -11, 0)), aligned(Qt::AlignRight), item.text.section('\t', 1));

    if (item.menuItemType != QStyleOptionMenuItem::SubMenu) return;
    const qreal tip = item.direction == Qt::LeftToRight ? 2 : -2;
    draw_mark(painter, visual(text.adjusted(text.width() - glyph_size, 0, 0, 0)),
              QPolygonF({{-tip, -4}, {tip, 0}, {-tip, 4}}));
}

}  // namespace

// Each item paints its share of the one background.
bool paint_menu_bar(const PaintJob& job) {
    if (!job.widget) return false;
    const TDataSkinObject& bar = job.skin.MenuBar;
    const StripCell cell{bar.Frame, job.widget->isActiveWindow() ? 1 : 2, true};
    job.painter.setClipRect(job.option.rect, Qt::IntersectClip);
    if (!bar) {
        job.painter.fillRect(job.option.rect, job.skin.Colours.Menubar);
    } else if (bar.Tile) {
        draw_frame_tiled_bar(job.painter, job.widget->rect(), bar.Image, cell, bar.Margins, false);
    } else {
        draw_skin_frame(job.painter, job.widget->rect(), bar.Image, cell, bar.slicing());
    }
    return true;
}

bool paint_menu_bar_item(const PaintJob& job) {
    const auto* item = job.as<QStyleOptionMenuItem>();
    if (!item || !paint_menu_bar(job)) return false;
    const SkinColours& colours = job.skin.Colours;
    if (job.is(QStyle::State_Selected))
        draw_outline(job.painter, item->rect.adjusted(0, 0, 0, -1), colours.ButtonHilight);
    job.painter.setPen(job.enabled() ? colours.MenuBarText : colours.ButtonShadow);
    job.painter.drawText(item->rect, text_flags | Qt::AlignHCenter, item->text);
    return true;
}

bool paint_menu_background(const PaintJob& job) {
    const TDataSkinObject& background = job.skin.MenuBackground;
    if (!background) return false;
    job.painter.fillRect(job.option.rect, job.skin.Colours.Menu);
    draw_skin_object(job.painter, job.option.rect, background, 1);
    return true;
}

bool paint_menu_item(const PaintJob& job) {
    const auto* item = job.as<QStyleOptionMenuItem>();
    if (!item || !qobject_cast<const QMenu*>(job.widget)) return false;
    const Skin& skin = job.skin;
    const bool selected = job.is(QStyle::State_Selected) && job.enabled();
    if (!skin.MenuBackground || !skin.MenuItem) {
        job.painter.fillRect(item->rect, selected && !skin.MenuItem ? skin.Colours.Hilight : skin.Colours.Menu);
    }
    if (item->menuItemType == QStyleOptionMenuItem::Separator) {
        DrawSeparator(job);
    } else {
        draw_skin_object(job.painter, item->rect, skin.MenuItem, selected ? hot_cell : normal_cell);
        DrawMenuItemContent(job, *item);
    }
    return true;
}

}  // namespace lumora::skin
