#include "stats/ui/more_charts/association_dialog.h"

#include "platform/text.h"
#include "widgets/draw_dialogs.h"

namespace lumora::stats {
namespace {

constexpr int shortest_draw_number = 1'000'000;

}  // namespace

Tf_gltj::Tf_gltj(const Core& core, QWidget* parent) : Dialog("f_gltj", "关联统计", parent), core_(core) {
    QPushButton* b_return = button("b_return", "返回");
    m_result->setReadOnly(true);
    set_layout(this,
               Column{Row{"分析范围：从", cb_qsfrom, "期至", cb_qsto, "期", Stretch{}},
                      Row{"统计关联邻近区域：", cb_next, "期  （从关联期后第", cb_from, "期计起，注：第0期代表关联期）",
                          Stretch{}},
                      grow(m_result), Row{cb_sort, Stretch{}, b_return}},
               12);
    prefer_size(700, 360);

    for (QComboBox* combo : {cb_qsfrom, cb_qsto, cb_next, cb_from})
        on(combo, &QComboBox::currentTextChanged, this, &Tf_gltj::gltj_run);
    on_click(cb_sort, this, &Tf_gltj::gltj_run);
    on_click(b_return, this, &QDialog::reject);
}

void Tf_gltj::show_for(const DrawPattern& pattern) {
    pattern_ = pattern;
    m_result->clear();
    for (QComboBox* combo : {cb_qsfrom, cb_qsto}) {
        const QSignalBlocker quiet(combo);
        fill_draw_numbers(combo, core_.working_set.records());
        combo->setMinimumContentsLength(10);
    }
    cb_qsfrom->setCurrentIndex(0);
    gltj_run();
    exec();
}

std::optional<AssociationQuery> Tf_gltj::typed_query() const {
    const auto typed = [](const QComboBox* combo) { return try_int(combo->currentText()).value_or(-1); };
    const AssociationQuery query{pattern_,       typed(cb_qsfrom), typed(cb_qsto),
                                 typed(cb_from), typed(cb_next),   cb_sort->isChecked()};
    const bool has_start = query.first_draw >= shortest_draw_number || core_.working_set.find(query.first_draw);
    if (!has_start || query.distance < 0 || query.draw_count < 1) return std::nullopt;
    return query;
}

void Tf_gltj::gltj_run() {
    const std::optional<AssociationQuery> query = typed_query();
    if (!query) return;
    if (const std::optional<QStringList> lines = association_report(core_, *query))
        m_result->setPlainText(lines->join('\n'));
}

}  // namespace lumora::stats
