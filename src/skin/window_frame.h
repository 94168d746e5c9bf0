#pragma once

#include <QFont>
#include <QIcon>
#include <QRegion>
#include <optional>
#include <vector>

#include "skin/skin.h"

namespace lumora::skin {

/// All that the frame of a window depends on.
struct WindowTraits {
    QSize size;
    QString title;
    QFont font;
    QIcon icon;
    bool active = true;
    bool maximized = false;
    bool sizeable = true;
    bool dialog_frame = false;
    bool standard_dialog = false;  ///< a message box or a file dialog
    bool right_to_left = false;
    bool system_menu = true;
    bool minimize_box = true;
    bool maximize_box = true;
    bool help_box = false;
};

enum class CaptionAction { none, close, maximize, minimize, system_menu, help };

/// A button that the title bar shows.
struct TCaptionButton {
    const TDataSkinSysButton* Definition;
    CaptionAction action;
    QRect Bounds;
    bool Enabled;
};

/// The button under the mouse.
struct HotButton {
    const TDataSkinSysButton* definition = nullptr;
    bool pressed = false;

    bool operator==(const HotButton&) const = default;
};

/// The widths of a skin's borders, the title bar among them.
QMargins frame_metrics(const Skin& skin);

/// The frame that a skin gives a window in one state: where its parts lie, how it looks and what shape it has.
class WindowFrame {
public:
    WindowFrame(const Skin& skin, WindowTraits window);

    const WindowTraits& window() const { return window_; }
    const QRect& TitleTextRect() const { return title_text_; }

    /// Ornaments are never hit.
    std::optional<TCaptionButton> SysButtonAt(QPoint point) const;
    /// The edges that a drag from this point would move.
    Qt::Edges edges_at(QPoint point) const;
    bool is_on_title(QPoint point) const { return point.y() < margins_.top() && !edges_at(point); }

    void PaintFrame(QPainter& painter, HotButton hot = {}) const;
    /// The window without the transparent parts of its borders.
    QRegion region() const;

private:
    struct Border {
        const TDataSkinObject& object;
        QRect rect;
        StripCell cell;
    };

    std::array<Border, 4> borders() const;
    QRect title_bar() const;
    QString caption() const { return "  " + window_.title + " "; }
    void choose_buttons();
    void place_title();
    void LayoutSysButtons();
    void PaintTitle(QPainter& painter) const;
    void PaintSysButton(QPainter& painter, const TCaptionButton& button, HotButton hot) const;

    const Skin& skin_;
    WindowTraits window_;
    QMargins margins_;
    std::vector<TCaptionButton> buttons_;
    QRect title_text_;
};

}  // namespace lumora::skin
