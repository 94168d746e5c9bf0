#include "indicators/ui/dissection/scroll_menus.h"

#include <QActionGroup>
#include <QScrollBar>
#include <QTimer>

namespace lumora {
namespace {

constexpr int slow_interval = 1000;

}  // namespace

AutoScrollMenu::AutoScrollMenu(const QString& name, QWidget* parent) : QMenu(parent) {
    setObjectName(name);
}

AutoScrollMenu* AutoScrollMenu::for_trends(QWidget* parent) {
    auto* menu = new AutoScrollMenu("pm_zsd", parent);
    menu->add_scrolling(
        {"mi_zsd_start", "mi_zsd_stop", {"mi_zsd_right", "向右滚动"}, {"mi_zsd_left", "向左滚动"}, "mi_zsd_", 300});
    return menu;
}

QList<QAction*> AutoScrollMenu::add_choices(QMenu* menu, const std::vector<Item>& items, int checked) {
    auto* choices = new QActionGroup(menu);
    for (const Item& item : items) choices->addAction(add_action(menu, item.name, item.caption))->setCheckable(true);
    choices->actions().at(checked)->setChecked(true);
    return choices->actions();
}

void AutoScrollMenu::add_scrolling(const Wording& wording) {
    const QList<QAction*> switches = add_choices(this, {{wording.start, "开始滚动"}, {wording.stop, "停止滚动"}}, 1);
    stop_ = switches[1];
    on_choice(switches[0], [](QTimer& timer) { timer.start(); });
    on_choice(stop_, [](QTimer& timer) { timer.stop(); });

    forward_ = add_choices(addMenu("滚动方向"), {wording.forward, wording.backward}).first();

    const QString& prefix = wording.speed_prefix;
    const QList<QAction*> speeds = add_choices(addMenu("滚动速度"), {{prefix + "slow", "慢速"},
                                                                     {prefix + "mid", "中速"},
                                                                     {prefix + "quick", "快速"},
                                                                     {prefix + "veryquick", "特快"}});
    const std::array intervals{slow_interval, 800, 500, wording.quickest_interval};
    for (int speed = 0; speed < speeds.size(); ++speed) {
        on_choice(speeds[speed], [interval = intervals[speed]](QTimer& timer) { timer.setInterval(interval); });
    }
}

void AutoScrollMenu::on_choice(QAction* choice, const std::function<void(QTimer&)>& change) {
    on_click(choice, this, [this, change] {
        for (const auto& [page, timer] : timers_) {
            if (page->isVisible()) change(*timer);
        }
    });
}

void AutoScrollMenu::drive(const QString& timer_name, QWidget* page, QScrollBar* bar) {
    auto* timer = named(timer_name, new QTimer(page));
    timer->setInterval(slow_interval);
    timers_.emplace_back(page, timer);
    on(timer, &QTimer::timeout, this, [this, page, bar, timer] {
        if (page->isVisible()) return bar->setValue(bar->value() + (forward_->isChecked() ? 1 : -1));
        timer->stop();
        stop_->setChecked(true);
    });
}

GridViewMenu::GridViewMenu(const Core& core, QWidget* parent) : AutoScrollMenu("pm1", parent), sprites_(core) {
    const QList<QAction*> modes = add_choices(addMenu("显示模式"), {{"pm_item_ballnum", "球+数字"},
                                                                    {"pm_item_ball", "球"},
                                                                    {"pm_item_squarenum", "方块+数字"},
                                                                    {"pm_item_square", "方块"}});
    for (int mode = 0; mode < modes.size(); ++mode) {
        on_click(modes[mode], this, [this, mode] {
            cell_display_mode = DisplayMode(mode);
            emit display_mode_changed();
        });
    }
    addSeparator();
    add_scrolling({"pm_item_startmove",
                   "N_stopmove",
                   {"N_scroll_down", "向下滚动"},
                   {"n_scroll_up", "向上滚动"},
                   "pm_item_",
                   200});
}

Cell GridViewMenu::marked(Cell cell, int colour) const {
    cell.decoration = sprites_.decoration(cell_display_mode < square_and_text ? small_ball : square_sprite, colour);
    if (cell_display_mode == ball || cell_display_mode == square) cell.text.clear();
    return cell;
}

}  // namespace lumora
