#pragma once

#include <QWidget>
#include <optional>

namespace lumora {

/// A dotted cross that follows the mouse over a widget, which owns it and draws it last.
class CrossHair : public QObject {
public:
    explicit CrossHair(QWidget* widget);

    void draw(QPainter& painter, const QRect& extent) const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::optional<QPoint> position_;
};

}  // namespace lumora
