#include "charts/ui/analysis_window.h"

#include <QTabBar>

#include "indicators/ui/dissection/dissection_window.h"
#include "indicators/ui/indicator_tree.h"
#include "support/window_test.h"

namespace lumora::charts {
namespace {

using testing::ElementsAre;

class AnalysisWindow : public WindowTest {
protected:
    void SetUp() override {
        start(SampleGame::double_colour, {{1, 2, 3, 4, 5, 6, 7}, {2, 3, 4, 5, 6, 10, 9}});
        indicators = std::make_unique<Indicators>(core());
        indicators->indicator_collection = {{{"常用", {{"z_hz", "和值"}, {"z_num1", "红号一"}}}},
                                            {{"我的", {{"z_nothing", "坏的"}}}}};
        window = std::make_unique<Tf_fxd>(*indicators, nullptr);
        dock(*window);
    }

    const Numbers& values() const { return find<Tf_zbpxz>(*window, "f_zbpxz_embedded").dissection().values; }
    bool select(const QString& code) { return find<IndicatorTree>(*window, "tv_zbpxz").select_indicator(code); }

    std::unique_ptr<Indicators> indicators;
    std::unique_ptr<Tf_fxd> window;
};

TEST_F(AnalysisWindow, DissectsTheChosenIndicatorAndFollowsTheBroadcasts) {
    EXPECT_THAT(values(), ElementsAre(21, 30));
    screenshot(*window, "analysis");
    EXPECT_EQ(window->size(), QSize(1010, 620));
    const QTabBar& views = *find<QTabWidget>(*window, "pc_zbpxz").tabBar();
    EXPECT_LT(views.tabRect(views.count() - 1).right(), views.width());
    select("z_nothing");
    EXPECT_THAT(user.take_messages(),
                ElementsAre("无权限使用该指标，或指标有误：没有名为“z_nothing”的变量或常量（第1个字符）"));
    select("z_num1");
    EXPECT_THAT(values(), ElementsAre(1, 2));

    window->hide();
    core().working_set.append(draw_record::of(2024003, Numbers{5, 6, 7, 8, 9, 10, 1}));
    window->receive(WM_DRAWS_CHANGED);
    window->show();
    EXPECT_THAT(values(), ElementsAre(1, 2, 5));

    // Saving an indicator from the signal chart must not reset that chart.
    click(*window, "rb_ftc_zfd");
    indicators->add_user_indicator(0, {"z_num2", "红号二"});
    EXPECT_TRUE(find<QRadioButton>(*window, "rb_ftc_zfd").isChecked());
    EXPECT_TRUE(select("z_num2"));
    EXPECT_THAT(values(), ElementsAre(2, 3, 6));

    indicators->indicator_collection.user_groups.clear();
    window->receive(WM_COLLECTIONS_RELOADED);
    EXPECT_THAT(values(), ElementsAre(21, 30, 45));
}

TEST_F(AnalysisWindow, TurnsToAPageByItsName) {
    window->select_page("ts_hns");
    EXPECT_TRUE(find<QLabel>(*window, "l_ts_hns").isVisible());
    EXPECT_EQ(text_of(*window, "l_ts_hns"), "本版本未提供“行列式”页面。");
}

}  // namespace
}  // namespace lumora::charts
