#include <QDateTimeEdit>
#include <QTabBar>

#include "skin/ui/painters/painters.h"

namespace lumora::skin {
namespace {

void paint_field(const PaintJob& job, bool framed) {
    job.painter.fillRect(job.option.rect, job.option.palette.base());
    if (framed) paint_edit_border(job);
}

/// A strip of that width at the end of the field, where the text runs to.
QRect end_of_field(const PaintJob& job, const QRect& field, int width) {
    return QStyle::visualRect(job.option.direction, field, field.adjusted(field.width() - width, 0, 0, 0));
}

void paint_flat_combo(const PaintJob& job, StateCell cell) {
    const TDataSkinObject& button = job.skin.ComboButton;
    const QSize size = cell_rect(button.Image, {button.Frame}).size();
    QRect place = end_of_field(job, job.option.rect.adjusted(2, 2, -2, -2), size.width());
    if (size.height() < drop_button_width) place = QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, size, place);
    draw_frame_stretched(job.painter, place, button.Image, {button.Frame, cell});
}

void paint_whole_combo(const PaintJob& job, StateCell cell) {
    const bool mirrored = job.option.direction == Qt::RightToLeft && job.skin.SunkEdge;
    const TDataSkinObject& whole = mirrored ? job.skin.SunkEdge : job.skin.ComboButton;
    const int number = mirrored ? whole.Frame + 1 - cell : cell;  // mirroring has turned the order of the cells round
    draw_skin_frame(job.painter, job.option.rect, whole.Image, {whole.Frame, number}, {whole.Margins});
}

void paint_framed_combo(const PaintJob& job, StateCell cell) {
    const TDataSkinBorder& button = job.skin.ComboButton;
    const bool mirrored = job.option.direction == Qt::RightToLeft;
    const QRect place = end_of_field(job, job.option.rect, drop_button_width + 2);
    draw_frame_stretched(job.painter, place, mirrored ? button.Image2 : button.Image,
                         {button.Frame, mirrored ? button.Frame + 1 - cell : cell});
    const TDataSkinObject& arrows = job.skin.ExtraImages;
    draw_frame_centred(job.painter, place.adjusted(mirrored ? 2 : 0, 0, mirrored ? 0 : -2, 0), arrows.Image,
                       {arrows.Frame, cell});
}

void paint_date_button(const PaintJob& job) {
    const TDataSkinObject& arrow = job.skin.ComboArrow;
    const QRect place = end_of_field(job, job.option.rect.adjusted(2, 2, -2, -2), drop_button_width);
    const StateCell cell = job.enabled() && job.is(QStyle::State_MouseOver) ? hot_cell : normal_cell;
    draw_frame_stretched(job.painter, place, arrow.Image, {arrow.Frame, cell});
    const TDataSkinObject& glyphs = job.skin.ExtraImages;
    if (job.skin.ComboButton.Style == 0) draw_frame_centred(job.painter, place, glyphs.Image, {glyphs.Frame, cell});
}

/// The cells of the down or right button follow the four of the up or left one.
void paint_step_button(const PaintJob& job, const TDataSkinBorder& buttons, const QRect& rect, bool second,
                       StateCell state) {
    const StripCell cell{buttons.Frame, state + (second ? 4 : 0)};
    draw_frame_stretched(job.painter, rect, buttons.Image, cell);
    draw_frame_centred(job.painter, rect, buttons.Image2, cell);
}

}  // namespace

bool paint_edit_border(const PaintJob& job) {
    const SkinColours& colours = job.skin.Colours;
    draw_outline(job.painter, job.option.rect, job.is(QStyle::State_HasFocus) ? colours.Hilight : colours.ButtonShadow);
    return true;
}

bool paint_combo_box(const PaintJob& job) {
    const auto* combo = job.as<QStyleOptionComboBox>();
    if (!combo || !job.skin.ComboButton) return false;
    const bool on_button = !combo->editable || combo->activeSubControls.testFlag(QStyle::SC_ComboBoxArrow);
    const bool hot = job.is(QStyle::State_HasFocus) || (on_button && job.is(QStyle::State_MouseOver));
    const StateCell cell = job.state_cell(job.is(QStyle::State_Sunken | QStyle::State_On), hot);

    paint_field(job, combo->frame);
    if (qobject_cast<const QDateTimeEdit*>(job.widget)) {
        paint_date_button(job);
    } else if (job.skin.ComboButton.Style == 1) {
        paint_flat_combo(job, cell);
    } else if (job.skin.ComboButton.Style == 2) {
        paint_whole_combo(job, cell);
    } else {
        paint_framed_combo(job, cell);
    }
    return true;
}

bool paint_spin_box(const PaintJob& job) {
    const auto* spin = job.as<QStyleOptionSpinBox>();
    if (!spin || !job.skin.UpDownVert) return false;
    paint_field(job, spin->frame);
    if (spin->buttonSymbols == QAbstractSpinBox::NoButtons) return true;

    const QRect both = job.place_of(QStyle::CC_SpinBox, QStyle::SC_SpinBoxUp) |
                       job.place_of(QStyle::CC_SpinBox, QStyle::SC_SpinBoxDown);
    const QRect room = both & spin->rect.adjusted(3, 3, -3, -3);
    const int half = room.height() / 2;
    for (const bool down : {false, true}) {
        const bool pointed = spin->activeSubControls == (down ? QStyle::SC_SpinBoxDown : QStyle::SC_SpinBoxUp);
        const StateCell cell =
            job.state_cell(pointed && job.is(QStyle::State_Sunken), pointed && job.is(QStyle::State_MouseOver));
        const QRect place = down ? room.adjusted(0, half, 0, 0) : QRect(room.topLeft(), QSize(room.width(), half));
        paint_step_button(job, job.skin.UpDownVert, place, down, cell);
    }
    return true;
}

bool paint_tab_scroller(const PaintJob& job) {
    const auto* button = job.as<QStyleOptionToolButton>();
    if (!button || button->arrowType == Qt::NoArrow || !job.widget) return false;
    const bool sideways = button->arrowType == Qt::LeftArrow || button->arrowType == Qt::RightArrow;
    const TDataSkinBorder& buttons = sideways ? job.skin.UpDownHorz : job.skin.UpDownVert;
    if (!buttons || !qobject_cast<const QTabBar*>(job.widget->parentWidget())) return false;

    job.painter.fillRect(button->rect, job.skin.Colours.ButtonFace);
    const bool second = button->arrowType == Qt::RightArrow || button->arrowType == Qt::DownArrow;
    paint_step_button(job, buttons, button->rect, second,
                      job.state_cell(job.is(QStyle::State_Sunken), job.is(QStyle::State_MouseOver)));
    return true;
}

}  // namespace lumora::skin
