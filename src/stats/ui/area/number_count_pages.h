#pragma once

#include "core/core.h"
#include "stats/ui/area/range_chooser.h"
#include "widgets/chart_view.h"
#include "widgets/controls.h"
#include "widgets/page.h"

namespace lumora::stats {

/// The statistics area's hidden pages: how often each number came up, and the cold, warm and hot numbers.
class NumberCountPages : public Page {
public:
    NumberCountPages(Core& core, const StatisticsRange& range);

    QTabWidget* const pc_tjq = tabs("pc_tjq");

protected:
    void refill() override;

private:
    void show_captions();
    void show_chart();
    void show_cold_warm_hot();
    void edit_rule(ColdHotRule& rule, const QString& caption);

    Core& core_;
    const StatisticsRange& range_;

    ChartView* chart_hmtj = new ChartView("chart_hmtj", ChartKind::bars);
    QCheckBox* cb_counts = check_box("cb_counts", "出现次数", true);
    QCheckBox* cb_omissions = check_box("cb_omissions", "遗漏次数", true);
    QComboBox* combo_order = combo_box("combo_order", {"按号码排列", "按出现次数排列", "按遗漏次数排列"});
    QComboBox* combo_marks = combo_box("combo_marks", {"显示次数", "显示百分比例"});
    QCheckBox* cb_3d = check_box("cb_3d", "三维图");

    /// What stands once for the main numbers and once for the special ones.
    struct Zone {
        explicit Zone(const QString& name);

        QLabel* l_rule;
        QPushButton* b_rule;
        QLabel* l_counts;
        QLabel* l_split;
        QLabel* l_items;
    };
    Zone main_{"main"};
    Zone extra_{"extra"};
    QLabel* l_main_items2 = label("l_main_items2");
};

}  // namespace lumora::stats
