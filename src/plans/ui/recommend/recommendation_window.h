#pragma once

#include "plans/ui/recommend/recommendation_pages.h"

namespace lumora::plans {

/// 智能推荐 (zntj): single bets and multiple bets from schemes of a lucky number and a seed row.
class Tf_zntj : public Dialog {
public:
    Tf_zntj(Combine& combine, QWidget* parent);

    /// Loads the schemes, shows the window modally and saves them. After 导至vude the result of the open tab goes to
    /// the combining window, whose bet list is otherwise left alone.
    void run();

private:
    RecommendationDesk desk_;
    QTabWidget* const pc_zntj = tabs("pc_zntj");
    RecommendationPage* const ts_dztj = new SingleBetsPage(desk_, *this);
    RecommendationPage* const ts_fstj = new MultipleBetPage(desk_, *this);
};

}  // namespace lumora::plans
