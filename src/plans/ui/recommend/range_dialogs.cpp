#include "plans/ui/recommend/range_dialogs.h"

#include "platform/error.h"
#include "platform/text.h"
#include "widgets/draw_dialogs.h"

namespace lumora::plans {
namespace {

constexpr const char* any_hits_text = "不限定";

/// A preset that the game does not reach leaves the hits open.
void fill_hit_counts(QComboBox* combo, int most, const QString& preset) {
    combo->clear();
    for (int hits = 0; hits <= most; ++hits) combo->addItem(QString::number(hits));
    combo->addItem(any_hits_text);
    combo->setCurrentText(any_hits_text);
    combo->setCurrentText(preset);
}

int hit_count_of(const QComboBox* combo) {
    return try_int(combo->currentText()).value_or(recommendation_condition::any_hits);
}

}  // namespace

DrawRangeDialog::DrawRangeDialog(const QString& name, const QString& caption, QWidget* parent)
    : Dialog(name, caption, parent) {
    l_zs->setMinimumWidth(fontMetrics().horizontalAdvance("（共00000期）"));
    for (QComboBox* combo : {cb_from, cb_to}) {
        on(combo, &QComboBox::currentIndexChanged, this, [this] {
            const auto [first, last] = range();
            l_zs->setText(QString("（共%1期）").arg(last - first + 1));
        });
    }
}

void DrawRangeDialog::offer(std::span<const draw_record> draws) {
    constexpr int usual_draws = 5;
    if (draws.empty()) throw Error("没有开奖数据。");
    for (QComboBox* combo : {cb_from, cb_to}) fill_draw_numbers(combo, draws);
    cb_from->setCurrentIndex(std::max(cb_from->count() - usual_draws, 0));
}

DrawIndexRange DrawRangeDialog::range() const {
    return std::minmax({cb_from->currentIndex(), cb_to->currentIndex()});
}

Tf_history_check_fw::Tf_history_check_fw(QWidget* parent)
    : DrawRangeDialog("f_history_check_fw", "历史验证范围（预测期）", parent) {
    set_content(range_row());
}

std::optional<DrawIndexRange> Tf_history_check_fw::ask_range(std::span<const draw_record> draws) {
    offer(draws);
    return ask() ? std::optional(range()) : std::nullopt;
}

Tf_dztj_set::Tf_dztj_set(const Core& core, QWidget* parent)
    : DrawRangeDialog("f_dztj_set", "条件设置", parent), core_(core) {
    set_content(Column{range_row(), Row{l_hmzc, cb_hmzc, "个", Space{12}, l_lmzc, cb_lmzc, l_lmzc_unit, Stretch{}},
                       Row{"符合条件的", cb_tj_sign, e_tj_zs, "注", Stretch{}}});
}

void Tf_dztj_set::offer_hits() {
    l_hmzc->setText("中出" + core_.type().main_label);
    l_lmzc->setText(core_.type().extra_label + "中出");
    fill_hit_counts(cb_hmzc, core_.game.playway_main_count, "3");
    fill_hit_counts(cb_lmzc, core_.game.playway_extra_count, any_hits_text);
    for (QWidget* control : std::initializer_list<QWidget*>{l_lmzc, cb_lmzc, l_lmzc_unit}) {
        control->setVisible(core_.game.playway_extra_count > 0);
    }
}

std::optional<recommendation_condition> Tf_dztj_set::ask_condition(std::span<const draw_record> draws) {
    offer(draws);
    if (cb_from->findText(last_from_) >= 0 && cb_to->findText(last_to_) >= 0) {
        cb_from->setCurrentText(last_from_);
        cb_to->setCurrentText(last_to_);
    }
    offer_hits();
    if (!ask()) return {};
    last_from_ = cb_from->currentText();
    last_to_ = cb_to->currentText();
    const auto [first, last] = range();
    return recommendation_condition{.first_draw = draws[first].id(),
                                    .last_draw = draws[last].id(),
                                    .draw_count = last - first + 1,
                                    .main_hits = hit_count_of(cb_hmzc),
                                    .extra_hits = hit_count_of(cb_lmzc),
                                    .at_most = cb_tj_sign->currentIndex() == 1,
                                    .threshold = e_tj_zs->value()};
}

}  // namespace lumora::plans
