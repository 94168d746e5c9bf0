#pragma once

#include <QLabel>

namespace lumora {

/// A label that can be pressed, and changes its colour under the pointer to say so.
class LinkLabel : public QLabel {
    Q_OBJECT

public:
    LinkLabel(const QString& name, const QString& text, const QColor& colour, const QColor& pointed_colour);

signals:
    void pressed();

protected:
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    QColor colour_;
    QColor pointed_colour_;
};

}  // namespace lumora
