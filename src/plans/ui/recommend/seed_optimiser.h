#pragma once

#include <QRandomGenerator>

#include "plans/ui/optimiser_dialog.h"
#include "plans/ui/recommend/range_dialogs.h"

namespace lumora::plans {

/// Optimises (yh) a recommendation scheme: searches a seed row that meets the user's conditions.
class Tf_dztj_yh : public OptimiserDialog {
public:
    Tf_dztj_yh(const Core& core, QRandomGenerator& random, QWidget* parent);

    /// Shows the dialog modally; nothing unless a seed row was found and accepted.
    std::optional<std::int32_t> ask_seed(const Recommender& recommender, int lucky_number,
                                         const RecommendationKind& kind);

protected:
    Search new_search() override;

private:
    void show_conditions();
    void add_condition();
    void delete_condition();
    void save_conditions();
    void load_conditions();
    void report_outcome();

    const Core& core_;
    QRandomGenerator& random_;
    const Recommender* recommender_ = nullptr;
    int lucky_number_ = 0;
    RecommendationKind kind_;
    std::vector<recommendation_condition> conditions_;
    std::optional<std::int32_t> found_;
    QListWidget* const lb_conditions = list_box("lb_conditions");
    Lazy<Tf_dztj_set> f_dztj_set;
};

}  // namespace lumora::plans
