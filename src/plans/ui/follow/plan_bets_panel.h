#pragma once

#include "combine/ui/bets/bet_dialogs.h"
#include "core/core.h"
#include "widgets/controls.h"
#include "widgets/dialog.h"

namespace lumora::plans {

/// The bets (zh) of the current prediction, with the menu that works on them.
class PlanBetsPanel : public QWidget {
public:
    explicit PlanBetsPanel(Core& core);

    void show_bet_lines(const QStringList& bets);

private:
    void build_menu();
    QStringList lines() const;
    QStringList bets() const;
    void show_count(qsizetype count);

    void convert(QStringList (*conversion)(const QStringList&, const Game&));
    void save();
    void load();
    void print();
    void choose_format();
    void remove_listed();
    void combine_files();

    Core& core_;
    QPlainTextEdit* m_zh_result = memo("m_zh_result");
    QLabel* l_zh_count = label("l_zh_count");
    QPushButton* b_zh_menu = button("b_zh_menu", "计划组号结果处理");
    Lazy<Tf_zq_lczh> f_zq_lczh;
    Lazy<Tf_jqys> f_jqys;
};

}  // namespace lumora::plans
