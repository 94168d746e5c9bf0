#include "combine/ui/main_numbers_page.h"

#include <QSplitter>

#include "combine/ui/advanced/advanced_page.h"
#include "combine/ui/bets/bet_list_panel.h"
#include "combine/ui/common_indicator_page.h"
#include "combine/ui/filter_panel.h"
#include "combine/ui/formula_condition_page.h"
#include "combine/ui/hit_group_pages.h"
#include "combine/ui/pool_panel.h"
#include "widgets/colours.h"
#include "widgets/layout.h"
#include "widgets/link_label.h"

namespace lumora {
namespace {

struct AnalysisLink {
    const char* name;
    const char* caption;
    const char* page;
};

constexpr AnalysisLink analysis_links[] = {
    {"l_xtzs", "通过形态走势图设置形态条件", "ts_zbzhxt"},
    {"l_xtdb", "通过形态图表设置形态条件", "ts_zhxtdb"},
    {"l_zbzh", "通过指标组合走势图设置过滤条件", "ts_zbzhfx"},
    {"l_extend1", "通过扩展系列一走势图设置过滤条件", "ts_extend"},
    {"l_extend2", "通过扩展系列二走势图设置过滤条件", "ts_extend2"},
    {"l_hns", "通过行列式图表设置行列条件", "ts_hns"},
    {"l_vergrid", "通过纵向图表设置过滤条件", "ts_ver_zsd"},
};

}  // namespace

MainNumbersPage::MainNumbersPage(Combine& combine) : filter_panel_(new FilterPanel(combine)) {
    add_page(pc_conditions, "ts_loadzb", "常用指标", new CommonIndicatorPage(combine, combine.common_indicators));
    add_page(pc_conditions, "ts_zh_selfzb", "自定义指标", new CustomConditionPage(combine));
    add_page(pc_conditions, "ts_zh_selfcond", "出号设置", number_group_page(combine));
    add_page(pc_conditions, "ts_zh_selfcond_ws", "尾号设置", tail_group_page(combine));
    add_page(pc_conditions, "ts_advance", "高级条件", new AdvancedPage(combine));
    add_page(pc_conditions, "ts_extend", "扩展条件", links_page());

    const Column choices{new PoolPanel(combine, IndicatorArea::main), grow(pc_conditions), filter_panel_};
    QSplitter* panes = splitter(Qt::Horizontal, choices, new BetListPanel(combine), 560);
    panes->setHandleWidth(10);
    panes->setStretchFactor(0, 1);
    panes->setSizes({550, 440});
    set_layout(this, panes, 6);
    connect(&combine.news, &CombineNews::condition_page_wanted, this,
            [this](ConditionPage page) { pc_conditions->setCurrentIndex(int(page)); });
}

QWidget* MainNumbersPage::links_page() {
    Column links;
    for (const AnalysisLink& link : analysis_links) {
        auto* label = new LinkLabel(link.name, link.caption, colours::blue, colours::red);
        on(label, &LinkLabel::pressed, this, [this, link] { emit analysis_page_wanted(link.page); });
        links.add(Row{label, Stretch{}}).add(Space{4});
    }
    return panel(links.add(Stretch{}), 16);
}

void MainNumbersPage::follow_draws() {
    filter_panel_->invalidate();
}

void MainNumbersPage::follow_playway() {
    filter_panel_->follow_playway();
}

}  // namespace lumora
