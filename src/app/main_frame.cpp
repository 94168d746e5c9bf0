#include "app/main_frame.h"

#include <QShortcut>
#include <QStatusBar>
#include <QStyleOptionMenuItem>

#include "platform/ui/application.h"
#include "platform/ui/keyboard.h"
#include "widgets/layout.h"

namespace lumora::app {
namespace {

class MenuBar : public QMenuBar {
public:
    MenuBar() { new QShortcut(Qt::Key_F10, this, this, &MenuBar::open_first_menu); }

protected:
    // Alt gives the bar the focus and chooses a menu without opening it. The plain style marks only an open menu, so
    // the one chosen is marked as if it were open; a skin marks both alike.
    void initStyleOption(QStyleOptionMenuItem* option, const QAction* item) const override {
        QMenuBar::initStyleOption(option, item);
        if (hasFocus() && option->state.testFlag(QStyle::State_Selected)) option->state |= QStyle::State_Sunken;
    }

private:
    void open_first_menu() {
        QAction* const item = first_choosable(actions());
        if (!item) return;
        setActiveAction(item);
        if (QMenu* menu = item->menu()) menu->setActiveAction(first_choosable(menu->actions()));
    }
};

}  // namespace

MainFrame::MainFrame() {
    setObjectName("f_main");
    setWindowTitle(program_name);
    lay_out();

    const auto follow_tab = [this](int tab) {
        if (tab >= 0 && tab != p_dock->currentIndex()) tab_items_[tab]->trigger();
    };
    connect(tab_strip, &QTabBar::currentChanged, this, follow_tab);
    connect(tab_strip, &QTabBar::tabBarClicked, this, follow_tab);  // the current tab, under a window without one
    on_click(mi_close, tab_strip, &TabBar::close_current_tab);

    const std::tuple<const char*, const char*, QAction*> shortcuts[] = {
        {"n_cpdatainfo_cpstyle", "彩种选择", n_cpstyle}, {"n_cpdatainfo_playway", "玩法设置", n_playsel},
        {"n_cpdatainfo_gqcl", "隔期处理", n_gqcl},       {"n_cpdatainfo_perm", "排列方式", n_perm_style},
        {"n_cpdatainfo_sjbh", "数据变换", n_sjbh},
    };
    for (const auto& [name, caption, item] : shortcuts) {
        QAction* shortcut = add_action(pm_cpdatainfo, name, caption);
        shortcut->setVisible(item->isVisible());
        connect(shortcut, &QAction::triggered, item, &QAction::triggered);
    }
    connect(l_status2_info2, &LinkLabel::pressed, this, [this] { pm_cpdatainfo->popup(QCursor::pos()); });

    ticker_timer_.setInterval(30);
    for (Ticker* ticker : {l_status_info1, l_status_info2})
        connect(&ticker_timer_, &QTimer::timeout, ticker, &Ticker::tick);
    n_ggroll->setCheckable(true);
    connect(n_ggroll, &QAction::toggled, this, [this](bool on) { on ? ticker_timer_.start() : ticker_timer_.stop(); });
    n_ggroll->setChecked(true);
}

QMenuBar* MainFrame::keyboard_menu_bar() {
    auto* bar = new MenuBar;
    setMenuBar(bar);
    return bar;
}

void MainFrame::lay_out() {
    tab_strip->setDocumentMode(true);
    tab_strip->setExpanding(false);
    tab_strip->setDrawBase(false);

    QFont italic = l_status_info2->font();
    italic.setItalic(true);
    italic.setUnderline(false);
    l_status_info2->setFont(italic);

    QWidget* p_ad = named("p_ad", panel(Row{Space{4}, grow(l_status_info1)}));
    QWidget* content = panel(Column{Row{Space{4}, tab_strip, Space{12}, grow(l_status_info2)}, grow(p_dock), p_ad});
    content->layout()->setSpacing(2);
    setCentralWidget(content);

    l_status2_info1->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    statusBar()->addWidget(l_status2_info1, 1);
    statusBar()->addPermanentWidget(l_status2_info2);
}

void MainFrame::add_big_window(BigWindow* window, QAction* item) {
    const QSignalBlocker not_a_click(tab_strip);
    tab_items_.push_back(item);
    p_dock->addWidget(window);
    const int tab = tab_strip->addTab(item->text());
    tab_strip->setTabVisible(tab, item->isVisible());
}

void MainFrame::dock_window(QAction* item) {
    const int tab = int(std::ranges::find(tab_items_, item) - tab_items_.begin());
    const QSignalBlocker not_a_click(tab_strip);
    if (item->isVisible()) {
        tab_strip->setTabVisible(tab, true);
        tab_strip->setCurrentIndex(tab);
    }
    p_dock->setCurrentIndex(tab);
}

}  // namespace lumora::app
