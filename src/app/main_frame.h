#pragma once

#include <QMainWindow>
#include <QMenuBar>
#include <QStackedWidget>
#include <QTimer>

#include "app/ticker.h"
#include "widgets/colours.h"
#include "widgets/controls.h"
#include "widgets/page.h"
#include "widgets/tab_bar.h"

namespace lumora::app {

/// What is seen of the main window: menus, tab strip, docking area, tickers and status bar.
/// `Tf_main` gives the menu items their work.
class MainFrame : public QMainWindow {
    Q_OBJECT

protected:
    MainFrame();

    /// Takes over a big window, and gives it a tab that stands for its menu item.
    void add_big_window(BigWindow* window, QAction* item);
    /// Shows the big window of a menu item, and its tab.
    void dock_window(QAction* item);
    QWidget* docking_area() const { return p_dock; }

private:
    void lay_out();

    /// A menu bar that Alt reaches, as it reaches any, and F10, which opens the first menu; both looks mark its choice.
    QMenuBar* keyboard_menu_bar();
    QMenu* add_menu(const QString& name, const QString& caption) { return named(name, menu_bar_->addMenu(caption)); }

    QMenuBar* const menu_bar_ = keyboard_menu_bar();
    QMenu* m_functions = add_menu("m_functions", "功能组件");
    QMenu* m_data = add_menu("m_data", "数据维护");
    QMenu* m_tools = add_menu("m_tools", "工具");
    QMenu* m_help = add_menu("m_help", "帮助");

    TabBar* tab_strip = named("tab_strip", new TabBar);
    QStackedWidget* p_dock = named("p_dock", new QStackedWidget);
    QMenu* pm1 = context_menu("pm1", tab_strip);
    QAction* mi_close = add_action(pm1, "mi_close", "关闭当前页");
    QMenu* pm_cpdatainfo = named("pm_cpdatainfo", new QMenu(this));
    QTimer ticker_timer_;
    std::vector<QAction*> tab_items_;  ///< by tab, as the pages of `p_dock` are

protected:
    QAction* const n_zh = add_action(m_functions, "n_zh", "vude");
    QAction* const n_fxd = add_action(m_functions, "n_fxd", "综合分析");
    QAction* const n_moredb = add_action(m_functions, "n_moredb", "更多图表");
    QAction* const n_tjq = add_action(m_functions, "n_tjq", "统计区");
    QAction* const n_tdsh = add_action(m_functions, "n_tdsh", "定胆杀号");
    QAction* const n_sjbh = add_action(m_functions, "n_sjbh", "数据变换荐杀");
    QAction* const n_zntj = add_action(m_functions, "n_zntj", "智能推荐");
    QAction* const n_predict = hidden(add_action(m_functions, "n_predict", "预测集锦"));
    QAction* const n_zhgl = add_action(m_functions, "n_zhgl", "追号攻略");
    QAction* const n_jzcondsearch = add_action(m_functions, "n_jzcondsearch", "极限条件搜索");
    QAction* const n_vedio = hidden(add_action(m_functions, "n_vedio", "开奖视频"));

    QAction* const n_cpstyle = add_action(m_data, "n_cpstyle", "彩种选择");
    QAction* const n_playway = hidden(add_action(m_data, "n_playway", "old玩法设置"));
    QAction* const n_playsel = add_action(m_data, "n_playsel", "玩法设置");
    QAction* const n_gxsjq = add_action(m_data, "n_gxsjq", "数据更新");
    QAction* const n_set = add_action(m_data, "n_set", "设置");
    QAction* const n_zbpx = add_action(m_data, "n_zbpx", "指标管理");
    QAction* const n_gqcl = add_action(m_data, "n_gqcl", "隔期处理");
    QAction* const n_perm_style = hidden(add_action(m_data, "n_perm_style", "排列方式"));
    QAction* const n_saveset = add_action(m_data, "n_saveset", "保存用户配置");
    QAction* const n_loadset = add_action(m_data, "n_loadset", "载入用户配置");

    QAction* const n_jsq = add_action(m_tools, "n_jsq", "计算器");
    QAction* const n_jsb = add_action(m_tools, "n_jsb", "记事本");
    QAction* const n_pltjq = add_action(m_tools, "n_pltjq", "频率统计器");
    QAction* const n_ggroll = add_action(m_tools, "n_ggroll", "允许广告滚动");
    QAction* const n_changeskin = add_action(m_tools, "n_changeskin", "改变皮肤");
    QAction* const n_loadskin = hidden(add_action(m_tools, "n_loadskin", "载入皮肤"));
    QAction* const n_forbiddenskin = add_action(m_tools, "n_forbiddenskin", "精简版皮肤");

    QAction* const n_help = add_action(m_help, "n_help", "帮助主题");

    Ticker* const l_status_info1 =
        new Ticker("l_status_info1", Ticker::Motion::slide_down, "欢迎使用本软件", colours::blue, colours::red);
    Ticker* const l_status_info2 = new Ticker("l_status_info2", Ticker::Motion::scroll_left,
                                              "祝各位彩民朋友心想事成,万事如意!", colours::dark_red, colours::magenta);
    LinkLabel* const l_status2_info1 = new LinkLabel("l_status2_info1", {}, colours::blue, colours::red);
    LinkLabel* const l_status2_info2 = new LinkLabel("l_status2_info2", {}, colours::dark_red, colours::magenta);
};

}  // namespace lumora::app
