#include "combine/ui/special/two_zone_page.h"

#include <QRegularExpressionValidator>

#include "combine/special/special_filter.h"
#include "combine/ui/bets/bet_grid.h"
#include "combine/ui/special/result_grid.h"
#include "platform/text.h"
#include "platform/ui/opener.h"
#include "widgets/draw_dialogs.h"

namespace lumora {

class TwoZoneGrid : public ResultGrid {
public:
    TwoZoneGrid(Core& core, TwoZoneBets& bets, QLabel* count_label)
        : ResultGrid(core, {"sg_sqzh", "pm_sqgl", "n_sqgl_", "组号结果", "修改", max_two_zone_bets, true}),
          bets_(bets),
          count_label_(count_label) {}

    void show_rows() override { show_two_zone_list(false); }

    void show_two_zone_list(bool with_prizes) {
        QStringList headings = number_headings();
        if (with_prizes) headings << "中奖情况";
        show_bet_rows(*this, headings, 1, int(bets_.size()), [bets = bets_](int row, int column) {
            const two_zone_row& bet = bets[row];
            return column < std::ssize(bet.numbers) ? inttostr2(bet.numbers[column])
                                                    : prize_level_text(bet.prize_level);
        });
        count_label_->setText(bet_count_text(std::ssize(bets_)));
    }

protected:
    std::vector<Numbers> rows() const override {
        std::vector<Numbers> all;
        for (const two_zone_row& bet : bets_) all.push_back(bet.numbers);
        return all;
    }

    void set_rows(std::vector<Numbers> all) override {
        bets_.clear();
        for (Numbers& numbers : all) bets_.push_back({std::move(numbers)});
    }

    void put_in_prediction_row() override {
        write_prediction_row(core_, bets_.at(selected_bet_row(*this, "")).numbers);
    }

private:
    QStringList number_headings() const {
        const int main_count = core_.game.playway_main_count;
        QStringList headings{"序号"};
        for (int column = 1; column <= main_count + extra_count(); ++column) {
            const QString& label = column <= main_count ? core_.type().main_label : core_.type().extra_label;
            headings << (column > main_count && extra_count() == 1 ? label : label + QString::number(column));
        }
        return headings;
    }

    TwoZoneBets& bets_;
    QLabel* count_label_;
};

TwoZonePage::TwoZonePage(Core& core) : core_(core), sg_sqzh(new TwoZoneGrid(core, two_zone_bets, l_sqzh_zs)) {
    me_zh_jxzh->setValidator(new QRegularExpressionValidator(QRegularExpression("[0-9]{0,4}"), this));
    me_zh_jxzh->setFixedWidth(56);
    m_reward->setReadOnly(true);
    m_reward->setFixedHeight(fontMetrics().lineSpacing() + 16);
    b_sq_more->setMenu(sg_sqzh->menu());
    set_layout(this,
               Column{Row{cb_sqzh_style, b_kszh, Space{24}, me_zh_jxzh, "注", b_zh_jxhm, Stretch{}, b_sq_reward,
                          b_zh_print, b_sq_more},
                      grow(sg_sqzh), Row{l_sqzh_zs, Space{24}, grow(m_reward)}},
               6);
    on_click(b_kszh, this,
             [this] { replace_bets(match_zones(core_, Matching(cb_sqzh_style->currentIndex()), random_)); });
    on_click(b_zh_jxhm, this, &TwoZonePage::draw_random_bets);
    on_click(b_sq_reward, this, &TwoZonePage::check_against_draw);
    on_click(b_zh_print, this, &TwoZonePage::print_bets);
    clear();
}

void TwoZonePage::clear() {
    replace_bets({});
    l_sqzh_zs->setText("投注结果：");
    m_reward->clear();
}

void TwoZonePage::replace_bets(TwoZoneBets bets) {
    two_zone_bets = std::move(bets);
    sg_sqzh->show_rows();
}

void TwoZonePage::draw_random_bets() {
    constexpr int usual_count = 10;
    replace_bets(
        random_two_zone_bets(core_.game, me_zh_jxzh->text().isEmpty() ? usual_count : int_of(me_zh_jxzh), random_));
}

void TwoZonePage::check_against_draw() {
    Tf_checkreward f_checkreward(core_, this);
    if (!f_checkreward.ask()) return;
    const Game& game = core_.game;
    std::vector<std::int32_t> drawn = f_checkreward.e_zh->numbers();
    const std::vector<std::int32_t> extras = f_checkreward.e_spec->numbers();
    require_number_count(drawn, game.playway_main_count, core_.type().main_label);
    require_number_count(extras, game.playway_extra_count, core_.type().extra_label);
    drawn.insert(drawn.end(), extras.begin(), extras.end());

    check_two_zone_prizes(two_zone_bets, drawn, game.playway_main_count);
    sg_sqzh->show_two_zone_list(true);
    m_reward->setPlainText(prize_summary(two_zone_bets));
}

void TwoZonePage::print_bets() {
    Tf_printzh& separators = f_printzh.get(this);
    if (!separators.ask()) return;
    show_as_text_file(core_.path("temppadnote.txt"),
                      printed_two_zone_lines(two_zone_bets, core_.game.playway_main_count,
                                             separators.number_separator(), separators.zone_separator()));
}

}  // namespace lumora
