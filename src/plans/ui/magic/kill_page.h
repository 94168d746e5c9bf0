#pragma once

#include "plans/magic/item_evaluator.h"
#include "plans/ui/magic/optimiser_window.h"
#include "plans/ui/magic/prediction_page.h"
#include "plans/ui/magic/scheme_list.h"
#include "widgets/check_list.h"

namespace lumora::plans {

/// 魔力定杀组合: the magic schemes, and how the ticked items of the selected one fare.
class MagicKillPage : public PredictionPage {
public:
    MagicKillPage(Magic& magic, Combine& combine, QProgressBar* progress);

    /// The schemes were loaded anew: selects the first.
    void schemes_loaded() { schemes_->show_schemes(0); }

protected:
    void analyse(int first) override;
    QString numbers_text(const draw_record& draw) const override;
    void show_tolerance_history() override;
    void make_condition_group() override;
    void make_single_condition() override;

private:
    void show_items();
    void store_ticks();
    void optimise_selectors();
    void optimise_formulas();
    /// The enabled items of the selected scheme that use a method.
    std::vector<tmlszh_fa_data*> items_using(MagicMethod method) const;
    bool ask_optimiser(MagicMethod method);

    Magic& magic_;
    std::vector<MagicItemRun> runs_;
    MagicSchemeList* const schemes_;
    CheckList* const clb_mlszh = new CheckList("clb_mlszh");
    QCheckBox* const cb_mlszh_showzbz = check_box("cb_mlszh_showzbz", "显示指标值");
    Lazy<Tf_predict_scfa> f_predict_scfa;
};

}  // namespace lumora::plans
