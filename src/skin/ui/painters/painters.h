#pragma once

#include <QPainter>
#include <QStyleOption>

#include "skin/ui/look.h"

// The painters of the parts of controls. One that returns false has left its part to the plain look.
namespace lumora::skin {

/// The cells of most pictures.
enum StateCell { normal_cell = 1, pressed_cell, disabled_cell, hot_cell, focused_cell };

/// One part to paint.
struct PaintJob {
    const Skin& skin;
    const SkinSwitches& switches;
    QPainter& painter;
    const QStyleOption& option;
    const QWidget* widget;  ///< may be null
    const QStyle& plain;

    template <typename Option>
    const Option* as() const {
        return qstyleoption_cast<const Option*>(&option);
    }

    bool is(QStyle::State any_of) const { return option.state.testAnyFlags(any_of); }
    bool enabled() const { return is(QStyle::State_Enabled); }
    StateCell state_cell(bool pressed, bool hot) const;

    /// Whether the control has set a colour of its own, which the skin must leave.
    bool has_own(QPalette::ColorRole role) const;
    /// The control's palette with a text colour of the skin, where the skin gives one and the control does not.
    QPalette palette_with(QPalette::ColorRole role, const QColor& colour) const;

    /// Where the plain look puts a part of a complex control.
    QRect place_of(QStyle::ComplexControl control, QStyle::SubControl part) const;
};

/// The list of a combo box is a pop-up window of the box.
bool is_in_drop_down(const QWidget* widget);

// buttons.cpp
bool paint_button_face(const PaintJob& job);
bool paint_flat_button_face(const PaintJob& job);
bool paint_button_caption(const PaintJob& job);
bool paint_tool_button_face(const PaintJob& job);
bool paint_tool_button_caption(const PaintJob& job);

// choices.cpp
bool paint_check_box(const PaintJob& job);
bool paint_list_check(const PaintJob& job);
bool paint_radio_button(const PaintJob& job);
bool paint_group_box(const PaintJob& job);
/// How far the caption of a group box moves in from its corner.
int group_caption_shift(const QStyleOptionGroupBox& box);

// fields.cpp
bool paint_edit_border(const PaintJob& job);
bool paint_combo_box(const PaintJob& job);
bool paint_spin_box(const PaintJob& job);
bool paint_tab_scroller(const PaintJob& job);

// scrolling.cpp
bool paint_scroll_bar(const PaintJob& job);
/// Lists, grids and memos are framed by a shadow line with a face line inside it; other frames by the shadow line.
bool has_view_border(const QWidget* widget);
constexpr int view_border_width = 2;
bool paint_view_border(const PaintJob& job);

// tabs.cpp
bool paint_tab(const PaintJob& job);
bool paint_tab_caption(const PaintJob& job);
bool paint_tab_close(const PaintJob& job);
bool paint_tab_pane(const PaintJob& job);
bool paint_tab_base(const PaintJob& job);
bool paint_header(const PaintJob& job);
bool paint_header_caption(const PaintJob& job);

// menus.cpp
bool paint_menu_bar(const PaintJob& job);
bool paint_menu_bar_item(const PaintJob& job);
bool paint_menu_background(const PaintJob& job);
bool paint_menu_item(const PaintJob& job);

// bars.cpp
bool paint_status_bar(const PaintJob& job);
bool paint_status_panel(const PaintJob& job);
bool paint_size_grip(const PaintJob& job);
bool paint_progress_ground(const PaintJob& job);
bool paint_progress(const PaintJob& job);
bool paint_track_bar(const PaintJob& job);

}  // namespace lumora::skin
