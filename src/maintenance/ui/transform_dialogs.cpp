#include "maintenance/ui/transform_dialogs.h"

#include <QGroupBox>

#include "platform/error.h"
#include "platform/text.h"
#include "widgets/draw_dialogs.h"

namespace lumora::maintenance {
namespace {

/// Every draw and then the next one, which is selected.
void offer_draws(QComboBox* combo, const t_s_dm& draws) {
    fill_draw_numbers(combo, draws.records());
    combo->addItem("未开奖期");
    combo->setCurrentIndex(combo->count() - 1);
}

}  // namespace

Tf_dyz::Tf_dyz(const Core& core, QWidget* parent) : Dialog("f_dyz", "数据变换对应原始值", parent), core_(core) {
    b_ok = button("b_ok", "返回");
    m_ranking->setReadOnly(true);
    m_ranking->setLineWrapMode(QPlainTextEdit::NoWrap);
    set_layout(this, Column{Row{"要计算对应原始值的期数：", cb_draw, Stretch{}, b_ok}, grow(m_ranking)}, 12);
    prefer_size(900, 150);
    on_click(b_ok, this, &QDialog::reject);
    on(cb_draw, &QComboBox::activated, this, &Tf_dyz::show_ranking);
    offer_draws(cb_draw, core.working_set);
    show_ranking();
}

void Tf_dyz::show_ranking() {
    const t_s_dm& table = core_.transform_table;
    if (table.isempty()) return;
    const int item = cb_draw->currentIndex();
    const draw_record& ranking = table.at(item < 1 ? table.recordcount() : std::min(item, table.recordcount()));
    QString ranks = "变值：";
    QString numbers = "原值：";
    for (int rank = core_.game.number_min; rank <= core_.game.number_max; ++rank) {
        ranks += inttostr2(rank) + "  ";
        numbers += inttostr2(ranking.fields[rank]) + "  ";
    }
    m_ranking->setPlainText(ranks + '\n' + numbers);
}

Tf_bh_search_set::Tf_bh_search_set(QWidget* parent) : Dialog("f_bh_search_set", "变换搜索条件设置", parent) {
    set_content(Column{Row{"次数极限", number_combo("combo_cs", 1, 20, 5), Stretch{}},
                       group("分析特性", Row{check_box("cb_repeat", "重复", true), cb_zx, cb_yx, Stretch{}}),
                       Row{number_combo("combo_param_from", 1, 800, 1),
                           "<=可用变换参数<=", number_combo("combo_param", 1, 800, 20), Stretch{}},
                       Row{"要预测的范围从", combo_qsfrom, "期至", combo_qsto, "期", Stretch{}}});
}

void Tf_bh_search_set::prepare(const t_s_dm& working_set, bool with_slants) {
    cb_zx->setVisible(with_slants);
    cb_yx->setVisible(with_slants);
    offer_draws(combo_qsfrom, working_set);
    offer_draws(combo_qsto, working_set);
    combo_qsfrom->setCurrentIndex(working_set.recordcount() > 5 ? combo_qsfrom->count() - 5 : 0);
}

bool Tf_bh_search_set::confirm() {
    if (combo_qsto->currentIndex() < combo_qsfrom->currentIndex())
        throw Error("终止期数不能小于起始期数，请重新设置。");
    return true;
}

}  // namespace lumora::maintenance
