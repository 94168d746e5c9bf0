#include "indicators/ui/derivation_window.h"

#include "widgets/command_button.h"

namespace lumora {

Tf_zbps::Tf_zbps(Indicators& indicators, QWidget* parent)
    : Dialog("f_zbps", "指标派生", parent),
      indicators_(indicators),
      m_searchcond(new IndicatorLinesEdit("m_searchcond", indicators)) {
    const Column sources{"源指标：", grow(m_searchcond),
                         Row{command_button("b_syszb", "追加系统指标", this, [this] { m_searchcond->append_groups(); }),
                             command_button("b_load", "追加载入", this, [this] { m_searchcond->append_file(); }),
                             command_button("b_clear", "清除", this, [this] { m_searchcond->clear(); }), Stretch{}}};
    const Column results{
        "新产生指标：", grow(m_fitcond),
        Row{command_button("b_sc", "开始生成", this, [this] { generate(); }),
            command_button("b_save", "保存", this, [this] { save_condition_lines(this, derived_lines()); }),
            command_button("b_fitcond_clear", "清除", this, [this] { m_fitcond->clear(); }), Stretch{}}};
    ts_cgf = add_page(pc_methods, "ts_cgf", "常规法", make_usual_page());
    ts_zhf = add_page(pc_methods, "ts_zhf", "指标组合法", make_combination_page());
    add_page(pc_methods, "ts_hmz", "号码组法", make_number_group_page());
    hint_line_count(m_fitcond, [this] { return m_fitcond->count(); });

    set_content(Column{pc_methods, grow(Row{grow(sources, 2), grow(results, 3)})});
    b_ok->setText("确定追加");
    prefer_size(900, 620);
}

QWidget* Tf_zbps::make_usual_page() {
    constexpr int per_row = 5;
    Grid boxes;
    for (const Derivation& derivation : usual_derivations()) {
        const int index = int(derivation_boxes_.size());
        derivation_boxes_.push_back(check_box(derivation.name, derivation.title, index == 0));
        boxes.add(derivation_boxes_.back(), index / per_row, index % per_row);
    }
    return panel(Column{boxes, Row{"限定遗漏期数", e_yllimitqs, Space{24}, cb_codepc, "指标前接：", grow(e_codefront),
                                   "指标后接：", grow(e_codeafter)}},
                 8);
}

QWidget* Tf_zbps::make_combination_page() {
    connect(rb_zhf_zdtz, &QRadioButton::toggled, combo_zhf_zdtz, &QWidget::setEnabled);
    return panel(Column{Row{"组合中指标的个数", e_zhf_zbcount, Space{16}, "产生个数", e_zhf_sczs, Space{16}, cb_zhf_ws,
                            Stretch{}},
                        Row{rb_zhf_zdtz, combo_zhf_zdtz, Space{16}, rb_zhf_randtz, Stretch{}}, Stretch{}},
                 8);
}

QWidget* Tf_zbps::make_number_group_page() {
    return panel(Column{Row{"随机产生", e_zs, "条", Stretch{}},
                        Row{e_hm_from, "<=每条指标包含号码的个数<=", e_hm_to, Stretch{}}, Stretch{}},
                 8);
}

void Tf_zbps::generate() {
    const auto sources = m_searchcond->tidied_indicators();
    QStringList lines;
    if (pc_methods->currentWidget() == ts_cgf) {
        lines = usual_lines(sources);
    } else if (pc_methods->currentWidget() == ts_zhf) {
        lines = random_combinations(sources, recipe(), random_);
    } else {
        lines =
            random_number_groups(indicators_.core.game, e_zs->value(), e_hm_from->value(), e_hm_to->value(), random_);
    }
    m_fitcond->clear();
    m_fitcond->addItems(lines);
}

QStringList Tf_zbps::usual_lines(const std::vector<IndicatorEntry>& sources) const {
    QStringList lines;
    for (const IndicatorEntry& source : sources) {
        for (std::size_t index = 0; index < derivation_boxes_.size(); ++index) {
            if (!derivation_boxes_[index]->isChecked()) continue;
            lines << usual_derivations()[index].apply(source, e_yllimitqs->value()).line();
        }
        if (cb_codepc->isChecked()) lines << patched_indicator(source, e_codefront->text(), e_codeafter->text()).line();
    }
    return lines;
}

CombinationRecipe Tf_zbps::recipe() const {
    return {e_zhf_zbcount->value(), e_zhf_sczs->value(), cb_zhf_ws->isChecked(),
            rb_zhf_zdtz->isChecked() ? std::optional(combo_zhf_zdtz->currentIndex()) : std::nullopt};
}

}  // namespace lumora
