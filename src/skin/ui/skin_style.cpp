#include "skin/ui/skin_style.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>

#include "skin/ui/message_icon.h"
#include "skin/ui/painters/painters.h"
#include "skin/ui/system_menu.h"

namespace lumora::skin {
namespace {

/// Who paints a part, and the switch that allows it.
struct PartPainter {
    TSkinControlType kind = control_type_count;
    bool (*paint)(const PaintJob& job) = nullptr;
};

TSkinControlType menu_kind(const QWidget* menu) {
    if (qobject_cast<const SystemMenu*>(menu)) return xcSystemMenu;
    return menu && qobject_cast<const QMenuBar*>(menu->parentWidget()) ? xcMainMenu : xcPopupMenu;
}

TSkinControlType button_kind(const QWidget* widget) {
    const auto* button = qobject_cast<const QAbstractButton*>(widget);
    return button && !button->icon().isNull() ? xcBitBtn : xcButton;
}

PartPainter painter_of(QStyle::PrimitiveElement element, const QWidget* widget) {
    switch (element) {
        case QStyle::PE_PanelButtonCommand: return {button_kind(widget), paint_button_face};
        case QStyle::PE_PanelButtonTool: return {xcSpeedButton, paint_tool_button_face};
        case QStyle::PE_IndicatorCheckBox: return {xcCheckBox, paint_check_box};
        case QStyle::PE_IndicatorItemViewItemCheck: return {xcScrollbar, paint_list_check};
        case QStyle::PE_IndicatorRadioButton: return {xcRadioButton, paint_radio_button};
        case QStyle::PE_FrameLineEdit: return {xcEdit, paint_edit_border};
        case QStyle::PE_Frame: return {xcScrollbar, paint_view_border};
        case QStyle::PE_FrameTabWidget: return {xcTab, paint_tab_pane};
        case QStyle::PE_FrameTabBarBase: return {xcTab, paint_tab_base};
        case QStyle::PE_IndicatorTabClose: return {xcTab, paint_tab_close};
        case QStyle::PE_PanelMenu: return {menu_kind(widget), paint_menu_background};
        case QStyle::PE_FrameMenu: return {menu_kind(widget), paint_menu_background};
        case QStyle::PE_PanelStatusBar: return {xcStatusBar, paint_status_bar};
        case QStyle::PE_FrameStatusBarItem: return {xcStatusBar, paint_status_panel};
        default: return {};
    }
}

PartPainter painter_of(QStyle::ControlElement element, const QWidget* widget) {
    switch (element) {
        case QStyle::CE_PushButtonBevel: return {button_kind(widget), paint_flat_button_face};
        case QStyle::CE_PushButtonLabel: return {button_kind(widget), paint_button_caption};
        case QStyle::CE_ToolButtonLabel: return {xcSpeedButton, paint_tool_button_caption};
        case QStyle::CE_TabBarTabShape: return {xcTab, paint_tab};
        case QStyle::CE_TabBarTabLabel: return {xcTab, paint_tab_caption};
        case QStyle::CE_HeaderSection:
        case QStyle::CE_HeaderEmptyArea: return {xcScrollbar, paint_header};
        case QStyle::CE_HeaderLabel: return {xcScrollbar, paint_header_caption};
        case QStyle::CE_MenuBarEmptyArea: return {xcMainMenu, paint_menu_bar};
        case QStyle::CE_MenuBarItem: return {xcMainMenu, paint_menu_bar_item};
        case QStyle::CE_MenuItem: return {menu_kind(widget), paint_menu_item};
        case QStyle::CE_ProgressBarGroove: return {xcProgress, paint_progress_ground};
        case QStyle::CE_ProgressBarContents: return {xcProgress, paint_progress};
        case QStyle::CE_SizeGrip: return {xcStatusBar, paint_size_grip};
        default: return {};
    }
}

PartPainter painter_of(QStyle::ComplexControl control) {
    switch (control) {
        case QStyle::CC_ComboBox: return {xcCombo, paint_combo_box};
        case QStyle::CC_SpinBox: return {xcSpin, paint_spin_box};
        case QStyle::CC_ToolButton: return {xcTab, paint_tab_scroller};
        case QStyle::CC_GroupBox: return {xcGroupBox, paint_group_box};
        case QStyle::CC_ScrollBar: return {xcScrollbar, paint_scroll_bar};
        case QStyle::CC_Slider: return {xcTrackBar, paint_track_bar};
        default: return {};
    }
}

}  // namespace

bool HeldControl::eventFilter(QObject* watched, QEvent* event) {
    auto* widget = static_cast<QWidget*>(watched);
    switch (event->type()) {
        case QEvent::MouseButtonPress:
            // A press that a control leaves goes on to its parents; the control still holds the button.
            if (!widget->isWindow() && !(held_ && widget->isAncestorOf(held_))) held_ = widget;
            break;
        case QEvent::MouseButtonRelease: held_.clear(); break;
        case QEvent::MouseMove: {
            const auto* motion = static_cast<QMouseEvent*>(event);
            if (!held_ || held_->window() != widget || held_ == widget || motion->buttons() == Qt::NoButton) break;
            QMouseEvent handed(QEvent::MouseMove, held_->mapFromGlobal(motion->globalPosition()),
                               motion->scenePosition(), motion->globalPosition(), motion->button(), motion->buttons(),
                               motion->modifiers(), motion->pointingDevice());
            QApplication::sendEvent(held_, &handed);
            return true;
        }
        default: break;
    }
    return false;
}

SkinStyle::SkinStyle(const QString& plain_style, Look look) : QProxyStyle(plain_style), look_(std::move(look)) {}

bool SkinStyle::skins(TSkinControlType kind, const QWidget* widget) const {
    return look_.switches.SkinControls[kind] && !has_tag(widget, look_.switches.DisableTag);
}

template <typename Painter>
bool SkinStyle::run(const Painter& painter, const QStyleOption* option, QPainter* canvas, const QWidget* widget) const {
    if (!painter.paint || !option || !skins(painter.kind, widget)) return false;
    canvas->save();
    const bool painted = painter.paint({*look_.skin, look_.switches, *canvas, *option, widget, *baseStyle()});
    canvas->restore();
    return painted;
}

void SkinStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                              const QWidget* widget) const {
    if (!run(painter_of(element, widget), option, painter, widget))
        QProxyStyle::drawPrimitive(element, option, painter, widget);
}

void SkinStyle::drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                            const QWidget* widget) const {
    if (!run(painter_of(element, widget), option, painter, widget))
        QProxyStyle::drawControl(element, option, painter, widget);
}

void SkinStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                                   const QWidget* widget) const {
    if (!run(painter_of(control), option, painter, widget))
        QProxyStyle::drawComplexControl(control, option, painter, widget);
}

// The controls of the list were polished before they were put into it.
void SkinStyle::polish(QWidget* widget) {
    QProxyStyle::polish(widget);
    if (!widget->isWindow() || !is_in_drop_down(widget)) return;
    widget->installEventFilter(&held_in_drop_down_);
    for (QWidget* control : widget->findChildren<QWidget*>()) control->installEventFilter(&held_in_drop_down_);
}

void SkinStyle::unpolish(QWidget* widget) {
    if (widget->isWindow() && is_in_drop_down(widget)) {
        widget->removeEventFilter(&held_in_drop_down_);
        for (QWidget* control : widget->findChildren<QWidget*>()) control->removeEventFilter(&held_in_drop_down_);
    }
    QProxyStyle::unpolish(widget);
}

QRect SkinStyle::subControlRect(ComplexControl control, const QStyleOptionComplex* option, SubControl part,
                                const QWidget* widget) const {
    const QRect plain = QProxyStyle::subControlRect(control, option, part, widget);
    const auto* box = qstyleoption_cast<const QStyleOptionGroupBox*>(option);
    const bool is_caption = box && (part == SC_GroupBoxLabel || part == SC_GroupBoxCheckBox);
    return is_caption && skins(xcGroupBox, widget) ? plain.translated(group_caption_shift(*box), 0) : plain;
}

int SkinStyle::pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const {
    const TDataSkinButton& buttons = look_.skin->Buttons;
    const QSize check = cell_rect(buttons.CheckImage, {buttons.CheckFrame}).size();
    const QSize radio = cell_rect(buttons.RadioImage, {buttons.RadioFrame}).size();
    switch (metric) {
        case PM_IndicatorWidth:
        case PM_IndicatorHeight:
            if (check.isEmpty() || !skins(xcCheckBox, widget)) break;
            return metric == PM_IndicatorWidth ? check.width() : check.height();
        case PM_ExclusiveIndicatorWidth:
        case PM_ExclusiveIndicatorHeight:
            if (radio.isEmpty() || !skins(xcRadioButton, widget)) break;
            return metric == PM_ExclusiveIndicatorWidth ? radio.width() : radio.height();
        case PM_DefaultFrameWidth:
            if (!has_view_border(widget) || !skins(xcScrollbar, widget)) break;
            return view_border_width;
        case PM_MenuHMargin:
        case PM_MenuVMargin:
            if (!look_.skin->MenuBackground || !skins(menu_kind(widget), widget)) break;
            return 3;
        default: break;
    }
    return QProxyStyle::pixelMetric(metric, option, widget);
}

int SkinStyle::styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                         QStyleHintReturn* data) const {
    // A list with a scroll bar drops down, in place of a menu over the box.
    if (hint == SH_ComboBox_Popup && skins(xcCombo, widget)) return false;
    if (hint == SH_DialogButtonBox_ButtonsHaveIcons) return false;
    return QProxyStyle::styleHint(hint, option, widget, data);
}

QIcon SkinStyle::standardIcon(StandardPixmap icon, const QStyleOption* option, const QWidget* widget) const {
    switch (icon) {
        case SP_MessageBoxInformation: return message_icon(u'i', look_.skin->Colours.Hilight);
        case SP_MessageBoxQuestion: return message_icon(u'?', look_.skin->Colours.Hilight);
        case SP_MessageBoxWarning: return message_icon(u'!', QColor(0xD98A12));
        case SP_MessageBoxCritical: return message_icon(u'×', QColor(0xD63B2F));
        default: return QProxyStyle::standardIcon(icon, option, widget);
    }
}

}  // namespace lumora::skin
