#include "plans/ui/recommend/seed_optimiser.h"

#include "plans/recommend/recommendation_files.h"
#include "platform/error.h"
#include "platform/ui/boxes.h"
#include "widgets/command_button.h"

namespace lumora::plans {
namespace {

constexpr const char* dialog_caption = "单注推荐方案优化";
constexpr const char* condition_filter = "单注推荐优化条件(*.dyt)|*.dyt";

}  // namespace

Tf_dztj_yh::Tf_dztj_yh(const Core& core, QRandomGenerator& random, QWidget* parent)
    : OptimiserDialog("f_dztj_yh", dialog_caption, "正在优化，请稍候...", parent), core_(core), random_(random) {
    const Row commands{command_button("b_add", "添加条件", this, &Tf_dztj_yh::add_condition),
                       command_button("b_delete", "删除条件", this, &Tf_dztj_yh::delete_condition),
                       command_button("b_clear", "清空", this,
                                      [this] {
                                          conditions_.clear();
                                          show_conditions();
                                      }),
                       Stretch{},
                       command_button("b_save", "保存条件", this, &Tf_dztj_yh::save_conditions),
                       command_button("b_load", "载入条件", this, &Tf_dztj_yh::load_conditions)};
    set_settings(Column{commands, grow(lb_conditions)});
    b_cancel->setText("返回");
    prefer_size(700, 380);
}

std::optional<std::int32_t> Tf_dztj_yh::ask_seed(const Recommender& recommender, int lucky_number,
                                                 const RecommendationKind& kind) {
    recommender_ = &recommender;
    lucky_number_ = lucky_number;
    kind_ = kind;
    found_.reset();
    setWindowTitle(dialog_caption);
    show_conditions();
    return ask() ? found_ : std::nullopt;
}

void Tf_dztj_yh::show_conditions() {
    lb_conditions->clear();
    for (const recommendation_condition& condition : conditions_) lb_conditions->addItem(condition.line(core_));
}

void Tf_dztj_yh::add_condition() {
    if (conditions_.size() >= max_recommendation_conditions)
        throw Error(QString("最多只能有%1个条件。").arg(max_recommendation_conditions));
    const auto condition = f_dztj_set.get(core_, this).ask_condition(recommender_->draws());
    if (condition) conditions_.push_back(*condition);
    show_conditions();
}

void Tf_dztj_yh::delete_condition() {
    if (lb_conditions->selectedItems().isEmpty()) return show_message(this, "请先在下面列表中选择要删除的项");
    conditions_.erase(conditions_.begin() + lb_conditions->row(lb_conditions->selectedItems().first()));
    show_conditions();
}

void Tf_dztj_yh::save_conditions() {
    const auto path = choose_file_to_save(this, {"保存单注推荐优化条件", condition_filter, core_.path("save"), ".dyt"});
    if (path) write_recommendation_conditions(*path, conditions_);
}

void Tf_dztj_yh::load_conditions() {
    const auto path = choose_file_to_open(this, {"载入单注推荐方案配置文件", condition_filter, core_.path("save")});
    if (path) conditions_ = read_recommendation_conditions(*path);
    show_conditions();
}

OptimiserDialog::Search Tf_dztj_yh::new_search() {
    found_.reset();
    const recommendation_scheme start{lucky_number_, 1 + random_.bounded(recommender_->seed_count())};
    const auto search = std::make_shared<SeedSearch>(*recommender_, start, kind_, conditions_);
    return {[search] { return search->step(); },
            [this, search](bool completed) {
                found_ = search->found();
                if (completed) report_outcome();
            }};
}

void Tf_dztj_yh::report_outcome() {
    if (!found_) return show_message(this, "搜索不出符合以上条件的方案！");
    if (ask_yes_no(this, "搜索成功，现在是否用新搜索到的结果优化当前方案？", "选择")) accept();
}

}  // namespace lumora::plans
