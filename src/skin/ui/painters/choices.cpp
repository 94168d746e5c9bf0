#include "skin/ui/painters/painters.h"

namespace lumora::skin {
namespace {

constexpr int caption_inset = 8;

/// A short strip holds off, on, and both again for disabled. A long one has four cells for each of off, on and
/// greyed, of which the last is for disabled.
int choice_cell(bool on, bool enabled, bool is_long) {
    if (is_long) return (on ? 5 : 1) + (enabled ? 0 : 3);
    return (on ? 2 : 1) + (enabled ? 0 : 2);
}

bool paint_choice(const PaintJob& job, const QImage& image, StripCell cell) {
    if (image.isNull()) return false;
    draw_frame_centred(job.painter, job.option.rect, image, cell);
    return true;
}

}  // namespace

bool paint_check_box(const PaintJob& job) {
    const TDataSkinButton& buttons = job.skin.Buttons;
    const bool is_long = buttons.CheckFrame == 12;
    int cell = choice_cell(job.is(QStyle::State_On), job.enabled(), is_long);
    if (job.is(QStyle::State_NoChange)) cell = !is_long ? 4 : job.enabled() ? 9 : 12;
    return paint_choice(job, buttons.CheckImage, {buttons.CheckFrame, cell});
}

bool paint_list_check(const PaintJob& job) {
    const TDataSkinButton& buttons = job.skin.Buttons;
    const bool greyed = job.is(QStyle::State_NoChange);
    const int cell = choice_cell(greyed || job.is(QStyle::State_On), !greyed, buttons.CheckFrame == 12);
    return paint_choice(job, buttons.CheckImage, {buttons.CheckFrame, cell});
}

bool paint_radio_button(const PaintJob& job) {
    const TDataSkinButton& buttons = job.skin.Buttons;
    const int cell = choice_cell(job.is(QStyle::State_On), job.enabled(), buttons.RadioFrame == 8);
    return paint_choice(job, buttons.RadioImage, {buttons.RadioFrame, cell});
}

int group_caption_shift(const QStyleOptionGroupBox& box) {
    if (box.textAlignment.testFlag(Qt::AlignHCenter)) return 0;
    const bool on_right = QStyle::visualAlignment(box.direction, box.textAlignment).testFlag(Qt::AlignRight);
    return on_right ? -caption_inset : caption_inset;
}

bool paint_group_box(const PaintJob& job) {
    if (!job.as<QStyleOptionGroupBox>()) return false;
    QStyleOptionGroupBox box = *job.as<QStyleOptionGroupBox>();
    box.subControls.setFlag(QStyle::SC_GroupBoxFrame, false);
    job.plain.drawComplexControl(QStyle::CC_GroupBox, &box, &job.painter, job.widget);

    QRect caption;
    if (!box.text.isEmpty())
        caption = job.place_of(QStyle::CC_GroupBox, QStyle::SC_GroupBoxLabel).adjusted(-3, 0, 1, 0);
    if (box.subControls.testFlag(QStyle::SC_GroupBoxCheckBox)) {
        caption |= job.place_of(QStyle::CC_GroupBox, QStyle::SC_GroupBoxCheckBox).adjusted(-3, 0, 3, 0);
    }
    const int top = caption.isNull() ? 0 : box.fontMetrics.height() / 2;
    job.painter.setClipRegion(QRegion(box.rect) - caption, Qt::IntersectClip);
    job.painter.setRenderHint(QPainter::Antialiasing);
    job.painter.setPen(job.skin.Colours.ButtonShadow);
    job.painter.setBrush(Qt::NoBrush);
    job.painter.drawRoundedRect(QRectF(box.rect).adjusted(0.5, top + 0.5, -0.5, -0.5), 2.5, 2.5);
    return true;
}

}  // namespace lumora::skin
