#include "plans/ui/magic/optimiser_window.h"

#include <QGroupBox>

#include "platform/error.h"
#include "platform/text.h"
#include "widgets/draw_dialogs.h"

namespace lumora::plans {
namespace {

double percent_of(const QLineEdit* field) {
    bool is_number = false;
    const double percent = field->text().toDouble(&is_number);
    if (!is_number) throw Error("目标准确率必须是数字：" + field->text());
    return percent;
}

}  // namespace

Tf_predict_scfa::OptionalLimit::OptionalLimit(const QString& name, const QString& caption, int preset)
    : box(check_box("cb_" + name, caption)), combo(number_combo("combo_" + name, 1, 20, preset)) {}

std::optional<int> Tf_predict_scfa::OptionalLimit::value() const {
    return box->isChecked() ? std::optional(int_of(combo)) : std::nullopt;
}

Tf_predict_scfa::Tf_predict_scfa(Magic& magic, QWidget* parent)
    : OptimiserDialog("f_predict_scfa", "优化", "正在优化中，请稍候...", parent), magic_(magic) {
    for (QLineEdit* field : {e_mbzqlfrom, e_mbzqlto}) field->setMaximumWidth(56);
    Grid limits;
    for (int row = 0; const OptionalLimit& limit : {fags_lastlc, contwrong, fa_contwrong, wronggs_per_qs}) {
        limits.add(limit.box, row, 0).add(limit.combo, row, 1);
        ++row;
    }
    set_settings(Column{
        Row{rb_randsc, rb_sssc, Stretch{}, cb_simple},
        group("搜索条件",
              Column{Row{e_mbzqlfrom, "%", "<=方案中公式的目标准确率<=", e_mbzqlto, "%", Stretch{}},
                     Row{cb_ssfw_from, "期", "=<搜索范围<=", cb_ssfw_to, "期", Stretch{}}, Row{limits, Stretch{}}}),
        m_zb, b_strip});
    m_zb->setPlainText(join(selector_vocabulary(), "\n", std::identity()));
    on_click(b_strip, this, &Tf_predict_scfa::strip_explanations);
}

void Tf_predict_scfa::strip_explanations() {
    m_zb->setPlainText(
        join(split_lines(m_zb->toPlainText()), "\n", [](const QString& line) { return line.section(' ', 0, 0); }));
}

bool Tf_predict_scfa::optimise(MagicMethod method, std::vector<tmlszh_fa_data> chosen) {
    constexpr int usual_stretch = 100;
    mode = method;
    items = std::move(chosen);
    result_selectors = magic_.magic_selector_formulas;
    setWindowTitle(mode == MagicMethod::magic ? "优化当前方案中的魔力杀" : "优化当前方案中的公式杀");
    cb_simple->setVisible(mode == MagicMethod::formula);
    for (QComboBox* combo : {cb_ssfw_from, cb_ssfw_to}) fill_draw_numbers(combo, magic_.core.working_set.real_draws());
    cb_ssfw_from->setCurrentIndex(std::max(cb_ssfw_from->count() - usual_stretch, 0));
    return ask();
}

MagicGoal Tf_predict_scfa::goal() const {
    const auto [first, last] = std::minmax({cb_ssfw_from->currentIndex() + 1, cb_ssfw_to->currentIndex() + 1});
    if (first < 1 || last > std::ssize(magic_.core.working_set.real_draws())) throw Error("搜索范围内没有开奖数据。");
    return {.stretch = {first, last},
            .accept_any = rb_randsc->isChecked(),
            .min_accuracy = percent_of(e_mbzqlfrom),
            .max_accuracy = percent_of(e_mbzqlto),
            .min_final_wrong_run = fags_lastlc.value(),
            .max_item_wrong_run = contwrong.value(),
            .max_scheme_wrong_run = fa_contwrong.value(),
            .max_wrong_per_draw = wronggs_per_qs.value()};
}

OptimiserDialog::Search Tf_predict_scfa::new_search() {
    if (mode == MagicMethod::magic) {
        const auto search = std::make_shared<scfa_optimize_mls>(magic_.core, items, goal(), magic_.random);
        return {[search] { return search->step(); },
                [this, search](bool) { result_selectors = search->result().value_or(result_selectors); }};
    }
    const RandomForm form = cb_simple->isChecked() ? RandomForm::item : RandomForm::selector;
    const auto search = std::make_shared<scfa_optimize_gs>(magic_.core, items, goal(), form, magic_.random);
    return {[search] { return search->step(); }, [this, search](bool) { items = search->result(); }};
}

}  // namespace lumora::plans
