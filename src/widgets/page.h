#pragma once

#include <QWidget>

#include "core/broadcasts.h"

namespace lumora {

/// A widget that fills its views only while it can be seen.
class Page : public QWidget {
    Q_OBJECT

public:
    using QWidget::QWidget;

    /// The data behind the views changed: `refill` runs now if the page is visible, else when it is next shown.
    void invalidate();

protected:
    /// Fills the views. Runs before the first showing too. What it throws is shown in a box.
    virtual void refill() {}

    void showEvent(QShowEvent* event) override;

private:
    bool stale_ = true;
};

/// One of the windows that the main window docks.
class BigWindow : public Page {
    Q_OBJECT

public:
    /// Takes a broadcast, hidden or not: changes its data at once, and `invalidate`s its views.
    virtual void receive(Broadcast message) = 0;

protected:
    BigWindow(const QString& name, const QString& caption, QWidget* parent);
};

}  // namespace lumora
