#pragma once

#include <QWidget>
#include <random>

#include "combine/special/two_zone_bets.h"
#include "combine/ui/bets/bet_dialogs.h"

namespace lumora {

class TwoZoneGrid;

/// Matches the two zones (sq), the main bets and the special numbers, into complete bets (zh).
class TwoZonePage : public QWidget {
public:
    explicit TwoZonePage(Core& core);

    /// Drops the bets, whose numbers no longer fit the play-way.
    void clear();

private:
    void replace_bets(TwoZoneBets bets);
    void draw_random_bets();
    void check_against_draw();
    void print_bets();

    Core& core_;
    TwoZoneBets two_zone_bets;
    std::mt19937 random_{std::random_device()()};

    QComboBox* const cb_sqzh_style = combo_box("cb_sqzh_style", {"顺序匹配", "随机匹配", "全组合匹配"});
    QPushButton* const b_kszh = button("b_kszh", "开始匹配");
    QLineEdit* const me_zh_jxzh = line_edit("me_zh_jxzh", "10");
    QPushButton* const b_zh_jxhm = button("b_zh_jxhm", "机选组号");
    QPushButton* const b_sq_reward = button("b_sq_reward", "对奖");
    QPushButton* const b_zh_print = button("b_zh_print", "打印");
    QPushButton* const b_sq_more = button("b_sq_more", " 更多操作");
    QLabel* const l_sqzh_zs = label("l_sqzh_zs");
    QPlainTextEdit* const m_reward = memo("m_reward");
    TwoZoneGrid* const sg_sqzh;

    Lazy<Tf_printzh> f_printzh;
};

}  // namespace lumora
