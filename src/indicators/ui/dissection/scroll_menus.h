#pragma once

#include <array>
#include <vector>

#include "widgets/balls.h"
#include "widgets/controls.h"
#include "widgets/table.h"

class QScrollBar;
class QTimer;

namespace lumora {

/// The menu that lets pages scroll by themselves. The pages share its check marks, and each has its own timer.
class AutoScrollMenu : public QMenu {
public:
    /// The menu of the trend pictures (zsd).
    static AutoScrollMenu* for_trends(QWidget* parent);

    /// Lets the menu move `bar` while `page` is the one shown.
    void drive(const QString& timer_name, QWidget* page, QScrollBar* bar);

protected:
    struct Item {
        QString name;
        QString caption;
    };
    struct Wording {
        QString start;
        QString stop;
        Item forward;
        Item backward;
        QString speed_prefix;
        int quickest_interval = 0;
    };

    AutoScrollMenu(const QString& name, QWidget* parent);

    void add_scrolling(const Wording& wording);
    /// Adds items of which exactly one is checked.
    static QList<QAction*> add_choices(QMenu* menu, const std::vector<Item>& items, int checked = 0);

private:
    /// Runs `change` on the timer of the page shown, if that has one.
    void on_choice(QAction* choice, const std::function<void(QTimer&)>& change);

    std::vector<std::pair<QWidget*, QTimer*>> timers_;
    QAction* stop_ = nullptr;
    QAction* forward_ = nullptr;
};

/// The menu of the two grids, which also says how they mark a cell.
class GridViewMenu : public AutoScrollMenu {
    Q_OBJECT

public:
    GridViewMenu(const Core& core, QWidget* parent);

    /// A marked cell: a ball or a square of sprite colour `colour`, with or without its text.
    Cell marked(Cell cell, int colour) const;

signals:
    void display_mode_changed();

private:
    enum DisplayMode { ball_and_text, ball, square_and_text, square };

    BallSprites sprites_;
    DisplayMode cell_display_mode = ball_and_text;
};

}  // namespace lumora
