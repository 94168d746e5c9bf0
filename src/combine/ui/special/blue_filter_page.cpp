#include "combine/ui/special/blue_filter_page.h"

#include "combine/special/special_filter.h"
#include "combine/ui/bets/bet_grid.h"
#include "combine/ui/special/result_grid.h"
#include "platform/error.h"
#include "platform/text.h"

namespace lumora {

BlueFilterPage::BlueFilterPage(Combine& combine) : SpecialFilterPage(combine, SpecialZone::blue) {
    for (const int number : NumberFlags::range(core_.game.extra_min, core_.game.extra_max).numbers()) {
        cb_spec_add->addItem(QString::number(number));
    }
    lay_out(
        Column{grow(lb_bluefilter), Row{l_lhgl_tzresult, Stretch{}, cb_spec_add, b_spec_add, b_spec_delete, b_loadfq}});
    QMenu* pm_lhgl_result = context_menu("pm_lhgl_result", lb_bluefilter);
    on_click(add_action(pm_lhgl_result, "n_lhgl_to_prediction", "加到预测区"), this,
             &BlueFilterPage::put_in_prediction_row);
    on_click(add_action(pm_lhgl_result, "n_lhgl_clear_prediction", "清除预测区"), this,
             [this] { core_.working_set.remove_draw(PREDICTION_DRAW_ID); });
    on_click(b_spec_add, this, &BlueFilterPage::add_number);
    on_click(b_spec_delete, this, &BlueFilterPage::delete_number);
    on_click(b_loadfq, this, &BlueFilterPage::second_zone_file_wanted);
    on(&combine.news, &CombineNews::extra_bets_replaced, this, [this] { show_numbers(true); });
}

void BlueFilterPage::refuse_prediction_row() {
    if (!core_.working_set.find(PREDICTION_DRAW_ID)) return;
    combine_.clear_prediction_row();
    throw Error("由于你未清除预测区，可能导至条件设置不对，现已将预测区清除，请重新设置条件，然后开始筛选。");
}

void BlueFilterPage::conditions_replaced() {
    clear_extra_bets(combine_);
}

void BlueFilterPage::show_numbers(bool two_digits) {
    lb_bluefilter->clear();
    for (const extra_bet_row& row : core_.extra_bet_list)
        lb_bluefilter->addItem(two_digits ? inttostr2(row[0]) : QString::number(row[0]));
    l_lhgl_tzresult->setText(QString("过滤结果：共%1个").arg(lb_bluefilter->count()));
}

int BlueFilterPage::required_line(const QString& purpose) const {
    return require_bet_row(selected_line(lb_bluefilter), purpose);
}

void BlueFilterPage::add_number() {
    require_result_room(std::ssize(core_.extra_bet_list), max_extra_bets);
    core_.extra_bet_list.push_back({std::uint8_t(int_of(cb_spec_add))});
    show_numbers(false);
    lb_bluefilter->scrollToBottom();
}

void BlueFilterPage::delete_number() {
    core_.extra_bet_list.erase(core_.extra_bet_list.begin() + required_line("需要删除的"));
    show_numbers(false);
}

void BlueFilterPage::put_in_prediction_row() {
    std::vector<std::int32_t> numbers = placeholder_main_numbers(core_.game);
    numbers.push_back(core_.extra_bet_list.at(required_line(""))[0]);
    write_prediction_row(core_, numbers);
}

}  // namespace lumora
