#include "skin/window_frame.h"

#include <QFontMetrics>
#include <QPainter>

#include "skin/images.h"

namespace lumora::skin {
namespace {

constexpr QSize icon_size(16, 16);
/// How far a corner's grip reaches along the borders.
constexpr int corner_reach = 16;
constexpr int top_grip = 4;

CaptionAction action_of(const TDataSkinSysButton& button) {
    switch (button.Action) {
        case 0: return CaptionAction::close;
        case 1:
        case 22: return CaptionAction::maximize;
        case 2:
        case 23: return CaptionAction::minimize;
        case 3:
        case 11:
        case 12: return CaptionAction::system_menu;
        case 4: return CaptionAction::help;
        default: return CaptionAction::none;
    }
}

bool shows_icon(const TDataSkinSysButton& button) {
    return button.Action == 3 || button.Action == 11;
}

/// A few conditions ask more when they are a button's first.
bool holds(int condition, bool is_first, const WindowTraits& window) {
    const bool has_box = window.minimize_box || window.maximize_box;
    switch (condition) {
        case 0: return true;
        case 1: return window.maximized;
        case 2: return !window.maximized;
        case 3: return window.active;
        case 4: return !window.active;
        case 6:
        case 8: return has_box && (window.system_menu || !is_first);
        case 7: return !window.maximize_box;
        case 9: return !window.minimize_box;
        case 10: return window.help_box && !(is_first && has_box);
        case 100: return !is_first;
        case 200: return window.dialog_frame && !window.standard_dialog;
        default: return condition > 200 && condition <= (is_first ? 999 : 2000);
    }
}

bool is_shown(const TDataSkinSysButton& button, const WindowTraits& window) {
    if (!button && !shows_icon(button)) return false;
    if (action_of(button) == CaptionAction::close && !window.system_menu) return false;
    if (action_of(button) == CaptionAction::system_menu && window.dialog_frame) return false;
    return holds(button.Visibility, true, window) && holds(button.Visibility1, false, window);
}

bool is_enabled(CaptionAction action, const WindowTraits& window) {
    if (action == CaptionAction::maximize) return window.maximize_box && window.system_menu;
    if (action == CaptionAction::minimize) return window.minimize_box && window.system_menu;
    return true;
}

Slicing opaque(const TDataSkinObject& object) {
    Slicing slicing = object.slicing();
    slicing.transparent = false;
    return slicing;
}

}  // namespace

QMargins frame_metrics(const Skin& skin) {
    const auto width = [](const TDataSkinObject& border) { return point_size(border.Image).width() / border.Frame; };
    const auto height = [](const TDataSkinObject& border) { return point_size(border.Image).height() / border.Frame; };
    return {width(skin.Left), height(skin.Top), width(skin.Right), height(skin.Bottom)};
}

WindowFrame::WindowFrame(const Skin& skin, WindowTraits window)
    : skin_(skin), window_(std::move(window)), margins_(frame_metrics(skin)) {
    choose_buttons();
    place_title();
    LayoutSysButtons();
}

QRect WindowFrame::title_bar() const {
    return {margins_.left(), 0, window_.size.width() - margins_.left() - margins_.right(), margins_.top()};
}

std::array<WindowFrame::Border, 4> WindowFrame::borders() const {
    const int width = window_.size.width(), height = window_.size.height();
    const int cell = window_.active ? 1 : 2;
    const QRect bottom(margins_.left(), height - margins_.bottom(), title_bar().width(), margins_.bottom());
    return {{
        {skin_.Left, {0, 0, margins_.left(), height}, {skin_.Left.Frame, cell}},
        {skin_.Right, {width - margins_.right(), 0, margins_.right(), height}, {skin_.Right.Frame, cell}},
        {skin_.Bottom, bottom, {skin_.Bottom.Frame, cell, true}},
        {skin_.Top, title_bar(), {skin_.Top.Frame, cell, true}},
    }};
}

void WindowFrame::choose_buttons() {
    for (const TDataSkinSysButton& button : skin_.SysButtons) {
        if (!is_shown(button, window_)) continue;
        const QSize size = button ? cell_rect(button.Image, {shows_icon(button) ? 1 : button.Frame}).size() : icon_size;
        buttons_.push_back({&button, action_of(button), QRect(QPoint(), size), is_enabled(action_of(button), window_)});
    }
}

void WindowFrame::place_title() {
    const TDataSkinTitle& title = skin_.Title;
    int buttons_width = 0;
    for (const TCaptionButton& button : buttons_) {
        if (button.Definition->Align == 1) buttons_width = std::max(buttons_width, button.Definition->XCoord);
    }

    const QRect bar = title_bar();
    const int bar_end = bar.right() + 1;
    const QFontMetrics metrics(window_.font);
    QRect text(bar.topLeft(), QSize(metrics.horizontalAdvance(caption()), metrics.height()));
    text.adjust(0, 0, title.TextBackLeft + title.TextBackRight, 0);

    const int room = bar_end - (text.right() + 1) - (window_.right_to_left ? buttons_width : 0);
    int shift = 0;
    if (title.TextAlignment == 0) shift = window_.right_to_left ? room : title.TextShift;
    if (title.TextAlignment == 1) shift = room / 2;
    if (title.TextAlignment == 2) shift = window_.right_to_left ? title.TextShift : room - title.TextRightClip;
    text.translate(shift, (bar.height() - text.height()) / 2 + title.TextShiftVert / 2);

    if (window_.right_to_left) {
        if (shift < 1) text.setLeft(title.TextShift);
        text.translate(10, 0);
    } else if (!window_.dialog_frame) {
        text.setRight(std::min(text.right(), bar.right() - title.TextRightClip));
    } else if (buttons_width > 5) {
        text.setRight(std::min(text.right(), bar.right() - buttons_width - 5));
    }
    if (window_.dialog_frame && title.TextAlignment == 0) text.adjust(-icon_size.width(), 0, 0, 0);
    text.setLeft(std::max(text.left(), 0));  // of a long centred caption, the start is what tells most
    title_text_ = text;
}

void WindowFrame::LayoutSysButtons() {
    for (TCaptionButton& button : buttons_) {
        const int x = button.Definition->XCoord, y = button.Definition->YCoord;
        switch (button.Definition->Align) {
            case 0: button.Bounds.moveTo(x, y); break;
            case 1: button.Bounds.moveTo(window_.size.width() - x, y); break;
            case 2:
            case 8: button.Bounds.moveTo(title_text_.left() - button.Bounds.width() - x, y); break;
            case 3:
            case 9: button.Bounds.moveTo(title_text_.right() + 1 + x, y); break;
            default: break;
        }
    }
}

std::optional<TCaptionButton> WindowFrame::SysButtonAt(QPoint point) const {
    for (const TCaptionButton& button : buttons_) {
        if (button.Definition->Action >= 0 && button.Bounds.contains(point)) return button;
    }
    return std::nullopt;
}

Qt::Edges WindowFrame::edges_at(QPoint point) const {
    const QRect whole(QPoint(), window_.size);
    const QMargins grips(margins_.left(), top_grip, margins_.right(), margins_.bottom());
    if (!window_.sizeable || window_.maximized || whole.marginsRemoved(grips).contains(point)) return {};
    Qt::Edges edges;
    if (point.x() < std::max(corner_reach, grips.left())) {
        edges |= Qt::LeftEdge;
    } else if (whole.right() - point.x() < std::max(corner_reach, grips.right())) {
        edges |= Qt::RightEdge;
    }
    if (point.y() < corner_reach) {
        edges |= Qt::TopEdge;
    } else if (whole.bottom() - point.y() < std::max(corner_reach, grips.bottom())) {
        edges |= Qt::BottomEdge;
    }
    return edges;
}

void WindowFrame::PaintFrame(QPainter& painter, HotButton hot) const {
    for (const Border& border : borders()) {
        draw_skin_frame(painter, border.rect, border.object.Image, border.cell, border.object.slicing());
    }
    PaintTitle(painter);
    for (const TCaptionButton& button : buttons_) PaintSysButton(painter, button, hot);
}

void WindowFrame::PaintTitle(QPainter& painter) const {
    const TDataSkinTitle& title = skin_.Title;
    const QMargins ends(title.TextBackLeft, 0, title.TextBackRight, 0);
    const QRect behind(title_text_.left(), 0, title_text_.width(), margins_.top());
    draw_frame_tiled_bar(painter, behind, title.Image, {title.Frame, window_.active ? 1 : 2, true}, ends, true);

    const QRect room = title_text_.marginsRemoved(ends);
    painter.setFont(window_.font);
    painter.setPen(window_.active ? skin_.Colours.TitleTextActive : skin_.Colours.TitleTextNoActive);
    // Advances are rounded, so a caption that just fits may measure a fraction more.
    const QString shown = painter.fontMetrics().elidedText(caption(), Qt::ElideRight, room.width() + 1);
    painter.drawText(room, Qt::TextSingleLine, shown);
}

void WindowFrame::PaintSysButton(QPainter& painter, const TCaptionButton& button, HotButton hot) const {
    const TDataSkinSysButton& definition = *button.Definition;
    if (shows_icon(definition)) return window_.icon.paint(&painter, QRect(button.Bounds.topLeft(), icon_size));

    const int dimmed = definition.Frame > 3 ? 4 : 1;
    int cell = window_.active ? 1 : dimmed;
    if (hot.definition == &definition) cell = hot.pressed ? 2 : 3;
    draw_frame_stretched(painter, button.Bounds, definition.Image, {definition.Frame, button.Enabled ? cell : dimmed});
}

QRegion WindowFrame::region() const {
    QRegion region(QRect(QPoint(), window_.size));
    for (const auto& [object, rect, cell] : borders()) {
        if (!object.Trans || rect.isEmpty() || (cell.stacked && rect.height() < 2)) continue;
        region -= rect;
        region += region_from_bitmap(build_skin_frame(rect.size(), object.Image, cell, opaque(object)), rect.topLeft());
    }
    return region;
}

}  // namespace lumora::skin
