#pragma once

#include "combine/combine.h"
#include "widgets/balls.h"
#include "widgets/controls.h"
#include "widgets/page.h"
#include "widgets/tab_bar.h"
#include "widgets/table.h"

namespace lumora {

/// 常用指标: a catalogue of indicators as a grid, in which each can be ticked, given values and dissected.
class CommonIndicatorPage : public Page {
public:
    /// Follows `CombineNews::common_indicators_changed`.
    CommonIndicatorPage(Combine& combine, CommonIndicators& catalogue);

protected:
    void refill() override;

private:
    /// Null for a title, and outside the rows.
    tloadzbinfo_data* indicator_at(int row) const;
    Cell cell(int row, int column) const;
    QString hint(const QModelIndex& index);
    void fill_tabs();
    void turn_to_tab(int tab);
    void act_on(const QModelIndex& index);
    void ask_values(int row, bool typed);

    Combine& combine_;
    CommonIndicators& catalogue_;
    BallSprites sprites_;
    QTabBar* const tc_regular = named("tc_regular", new TabBar);
    TableView* const i_loadzb = new TableView("i_loadzb");
};

}  // namespace lumora
