#pragma once

#include <QPointer>
#include <QProxyStyle>

#include "skin/ui/look.h"

namespace lumora::skin {

/// Qt hands the first motion that leaves a pop-up window to the window itself, and not to the control in it that holds
/// the button. Handed on, a thumb dragged out of a drop-down list follows the pointer all the way.
class HeldControl : public QObject {
protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QPointer<QWidget> held_;
};

/// Hands each part of a control to its painter; what no painter takes keeps the plain look. Controls keep the sizes
/// of the plain look, so a window fits in every skin.
class SkinStyle : public QProxyStyle {
public:
    SkinStyle(const QString& plain_style, Look look);

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override;
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override;
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                            const QWidget* widget) const override;

    QRect subControlRect(ComplexControl control, const QStyleOptionComplex* option, SubControl part,
                         const QWidget* widget) const override;
    int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override;
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* data) const override;
    QIcon standardIcon(StandardPixmap icon, const QStyleOption* option, const QWidget* widget) const override;

    using QProxyStyle::polish;
    using QProxyStyle::unpolish;
    void polish(QWidget* widget) override;
    void unpolish(QWidget* widget) override;

private:
    bool skins(TSkinControlType kind, const QWidget* widget) const;

    template <typename Painter>
    bool run(const Painter& painter, const QStyleOption* option, QPainter* canvas, const QWidget* widget) const;

    Look look_;
    HeldControl held_in_drop_down_;
};

}  // namespace lumora::skin
