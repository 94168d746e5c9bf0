#include "skin/ui/painters/painters.h"

namespace lumora::skin {
namespace {

bool has_skinned_face(const PaintJob& job) {
    return job.skin.Buttons && !job.has_own(QPalette::Button);
}

StateCell push_button_cell(const PaintJob& job) {
    const StateCell cell =
        job.state_cell(job.is(QStyle::State_Sunken | QStyle::State_On), job.is(QStyle::State_MouseOver));
    const auto* button = job.as<QStyleOptionButton>();
    if (cell != normal_cell || !button) return cell;
    if (button->features.testFlag(QStyleOptionButton::HasMenu)) return job.is(QStyle::State_HasFocus) ? hot_cell : cell;
    return job.is(QStyle::State_HasFocus) || button->features.testFlag(QStyleOptionButton::DefaultButton) ? focused_cell
                                                                                                          : cell;
}

/// A tool button that is down shows so even while disabled.
StateCell tool_button_cell(const PaintJob& job) {
    if (job.is(QStyle::State_On)) return pressed_cell;
    return job.state_cell(job.is(QStyle::State_Sunken), job.is(QStyle::State_MouseOver));
}

/// The first "||" between two texts is a line break. On its own it is the caption of an operator's button.
QString broken_caption(QString caption) {
    const qsizetype bars = caption.indexOf("||");
    return bars > 0 && bars + 2 < caption.size() ? caption.replace(bars, 2, "\n") : caption;
}

template <typename Option>
bool paint_caption(const PaintJob& job, QStyle::ControlElement element, StateCell cell) {
    if (!job.as<Option>() || !has_skinned_face(job)) return false;
    const TDataSkinButton& buttons = job.skin.Buttons;
    QColor colour = cell == hot_cell       ? buttons.MouseOverColour2
                    : cell == pressed_cell ? buttons.PressedColour2
                                           : QColor();
    if (!colour.isValid()) colour = buttons.NormalColour2;

    Option label = *job.as<Option>();
    label.palette = job.palette_with(QPalette::ButtonText, colour);
    label.text = broken_caption(label.text);
    job.plain.drawControl(element, &label, &job.painter, job.widget);
    return true;
}

void paint_focus(const PaintJob& job) {
    QStyleOptionFocusRect focus;
    focus.QStyleOption::operator=(job.option);
    focus.rect.adjust(1, 1, -1, -1);
    job.plain.drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &job.painter, job.widget);
}

}  // namespace

bool paint_button_face(const PaintJob& job) {
    if (!has_skinned_face(job)) return false;
    draw_skin_object(job.painter, job.option.rect, job.skin.Buttons, push_button_cell(job));
    return true;
}

bool paint_flat_button_face(const PaintJob& job) {
    const auto* button = job.as<QStyleOptionButton>();
    if (!button || !button->features.testFlag(QStyleOptionButton::Flat) || !has_skinned_face(job)) return false;
    const StateCell cell = push_button_cell(job);
    return (cell != pressed_cell && cell != hot_cell) || paint_button_face(job);
}

bool paint_button_caption(const PaintJob& job) {
    if (!paint_caption<QStyleOptionButton>(job, QStyle::CE_PushButtonLabel, push_button_cell(job))) return false;
    if (job.is(QStyle::State_HasFocus) && !job.switches.xoNoFocusRect) paint_focus(job);
    return true;
}

bool paint_tool_button_face(const PaintJob& job) {
    if (!has_skinned_face(job)) return false;
    draw_skin_object(job.painter, job.option.rect, job.skin.Buttons, tool_button_cell(job));
    return true;
}

bool paint_tool_button_caption(const PaintJob& job) {
    return paint_caption<QStyleOptionToolButton>(job, QStyle::CE_ToolButtonLabel, tool_button_cell(job));
}

}  // namespace lumora::skin
