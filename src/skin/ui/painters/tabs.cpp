#include <QTabBar>
#include <QTableView>

#include "skin/images.h"
#include "skin/ui/painters/painters.h"

namespace lumora::skin {
namespace {

Qt::Edge side_of(QTabBar::Shape shape) {
    switch (shape) {
        case QTabBar::RoundedSouth:
        case QTabBar::TriangularSouth: return Qt::BottomEdge;
        case QTabBar::RoundedWest:
        case QTabBar::TriangularWest: return Qt::LeftEdge;
        case QTabBar::RoundedEast:
        case QTabBar::TriangularEast: return Qt::RightEdge;
        default: return Qt::TopEdge;
    }
}

/// The pictures are drawn for tabs on top.
QImage turned_to(Qt::Edge side, const QImage& image) {
    switch (side) {
        case Qt::BottomEdge: return flip_bitmap(image);
        case Qt::LeftEdge: return rotate_bitmap_ccw(image);
        case Qt::RightEdge: return rotate_bitmap_cw(image);
        default: return image;
    }
}

/// A tab bar without a page frame is a row of buttons.
bool is_button_style(const PaintJob& job) {
    const auto* tab = job.as<QStyleOptionTab>();
    return tab && tab->documentMode && job.skin.Buttons;
}

QColor tab_caption_colour(const PaintJob& job) {
    const bool selected = job.is(QStyle::State_Selected);
    if (is_button_style(job)) return selected ? job.skin.Buttons.PressedColour2 : job.skin.Buttons.NormalColour2;
    return selected ? job.skin.Tabs.MouseOverColour2 : job.skin.Tabs.NormalColour2;
}

/// The headings of a grid, and its corner, are its fixed cells.
bool is_grid_heading(const QWidget* widget) {
    return widget && qobject_cast<const QTableView*>(widget->parentWidget());
}

/// A grid's fixed cells are plain faces; only a header of its own shows the skin's picture.
void paint_fixed_cell(const PaintJob& job) {
    const QRect rect = job.option.rect;
    job.painter.fillRect(rect, job.skin.Colours.ButtonFace);
    if (!job.as<QStyleOptionHeader>()) return;
    job.painter.setPen(job.skin.Colours.ButtonShadow);
    job.painter.drawLine(rect.topRight(), rect.bottomRight());
    job.painter.drawLine(rect.bottomLeft(), rect.bottomRight());
}

}  // namespace

bool paint_tab(const PaintJob& job) {
    const auto* tab = job.as<QStyleOptionTab>();
    const TDataSkinObject& tabs = job.skin.Tabs;
    if (!tab || !tabs) return false;
    const int cell = job.is(QStyle::State_Selected) ? 2 : 1;
    const Qt::Edge side = side_of(tab->shape);
    if (is_button_style(job)) {
        draw_skin_object(job.painter, tab->rect.adjusted(0, 1, -2, 0), job.skin.Buttons, cell);
    } else if (side == Qt::TopEdge) {
        draw_skin_object(job.painter, tab->rect, tabs, cell);
    } else {
        const QSize lying = side == Qt::BottomEdge ? tab->rect.size() : tab->rect.size().transposed();
        job.painter.drawImage(tab->rect,
                              turned_to(side, build_skin_frame(lying, tabs.Image, {tabs.Frame, cell}, tabs.slicing())));
    }
    return true;
}

bool paint_tab_caption(const PaintJob& job) {
    if (!job.as<QStyleOptionTab>() || !job.skin.Tabs) return false;
    QStyleOptionTab tab = *job.as<QStyleOptionTab>();
    tab.palette = job.palette_with(QPalette::WindowText, tab_caption_colour(job));
    job.plain.drawControl(QStyle::CE_TabBarTabLabel, &tab, &job.painter, job.widget);
    return true;
}

bool paint_tab_close(const PaintJob& job) {
    if (!job.skin.Tabs) return false;
    const QRect square = QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, {7, 7}, job.option.rect);
    draw_outline(job.painter, square, job.skin.Colours.ButtonText);
    job.painter.setPen(job.skin.Colours.ButtonText);
    job.painter.drawLine(square.topLeft(), square.bottomRight());
    job.painter.drawLine(square.topRight(), square.bottomLeft());
    return true;
}

bool paint_tab_pane(const PaintJob& job) {
    const auto* pane = job.as<QStyleOptionTabWidgetFrame>();
    const Skin& skin = job.skin;
    const bool from_border = skin.Tabs.Style == 0;
    const QImage& image = from_border ? skin.Tabs.Image2 : skin.TabPane.Image;
    if (!pane || !skin.Tabs || image.isNull()) return false;

    const QMargins margins = from_border ? QMargins(4, 5, 4, 4) : skin.TabPane.Margins;
    draw_skin_frame(job.painter, pane->rect, turned_to(side_of(pane->shape), image), {},
                    {margins, Middle::stretched, false});
    job.painter.fillRect(pane->rect.adjusted(4, 4, -4, -4), pane->palette.window());  // the pages are transparent
    return true;
}

bool paint_tab_base(const PaintJob& job) {
    const auto* base = job.as<QStyleOptionTabBarBase>();
    if (!base || !job.skin.Tabs || side_of(base->shape) != Qt::TopEdge) return false;
    job.painter.fillRect(QRect(base->rect.topLeft(), QSize(base->rect.width(), 1)), job.skin.Colours.ButtonShadow);
    return true;
}

bool paint_header(const PaintJob& job) {
    if (job.has_own(QPalette::Button)) return false;
    if (is_grid_heading(job.widget)) {
        paint_fixed_cell(job);
        return true;
    }
    if (!job.skin.Headerbar) return false;
    const bool hot = job.as<QStyleOptionHeader>() && job.is(QStyle::State_MouseOver);
    draw_skin_object(job.painter, job.option.rect, job.skin.Headerbar, hot ? 2 : 1);
    return true;
}

bool paint_header_caption(const PaintJob& job) {
    if (!job.as<QStyleOptionHeader>() || !job.skin.Headerbar || is_grid_heading(job.widget)) return false;
    QStyleOptionHeader header = *job.as<QStyleOptionHeader>();
    header.palette = job.palette_with(QPalette::ButtonText, job.skin.Colours.WindowText);
    job.plain.drawControl(QStyle::CE_HeaderLabel, &header, &job.painter, job.widget);
    return true;
}

}  // namespace lumora::skin
