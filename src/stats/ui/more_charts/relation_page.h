#pragma once

#include "indicators/indicators.h"
#include "stats/more_charts/relation.h"
#include "stats/ui/more_charts/rebuilt_page.h"
#include "widgets/dialog.h"

namespace lumora::stats {

class Tf_gltj;

/// 关联分析 (glfx): lists the draws that meet the user's description beside the draws that followed them.
class RelationPage : public RebuiltPage {
public:
    explicit RelationPage(Indicators& indicators);

protected:
    void refill() override;

private:
    /// One of the three indicators that may narrow the description.
    struct IndicatorSlot {
        QCheckBox* tick = nullptr;
        QLineEdit* formula = nullptr;
        QLineEdit* values_shown = nullptr;
        std::vector<std::int32_t> values;
        bool takes_part = false;  ///< follows `tick` on 确定 only
    };

    LayoutItem make_pattern_row();
    LayoutItem make_slot_row(int index);
    LayoutItem make_operations();

    DrawPattern chosen_pattern() const;
    std::vector<RelationIndicator> compile_slots() const;
    void pick_values(IndicatorSlot& slot);
    void dissect_column(const QModelIndex& cell);
    void export_followers();

    Indicators& indicators_;
    Core& core_;
    Relation relation_;
    std::array<IndicatorSlot, 3> slots_;
    Lazy<Tf_gltj> f_gltj;

    std::array<QComboBox*, max_positions> cb_glfx{};
    QComboBox* const cb_glfx_qhw = number_combo("cb_glfx_qhw", 0, 9, 0);  ///< the draw number's (qh) tail (w)
    QCheckBox* const cb_glfx_bdw = check_box("cb_glfx_bdw", "主号不对位");
    QLabel* const l_glfx = label("l_glfx");
    TableView* const sg_glfx = new TableView("sg_glfx");
};

}  // namespace lumora::stats
