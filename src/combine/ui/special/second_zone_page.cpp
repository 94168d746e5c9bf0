#include "combine/ui/special/second_zone_page.h"

#include "combine/special/special_filter.h"
#include "combine/ui/bets/bet_grid.h"
#include "combine/ui/special/result_grid.h"
#include "platform/error.h"
#include "platform/text.h"

namespace lumora {
namespace {

/// Shows `extra_bet_list` as pairs.
class PairGrid : public ResultGrid {
public:
    PairGrid(Core& core, QLabel* count_label)
        : ResultGrid(core,
                     {"sg_fqresult", "pm_fqgl_result", "n_fqgl_", "副区组号结果", "修改副区组号", max_extra_bets}),
          count_label_(count_label) {}

    void show_rows() override {
        const std::vector<extra_bet_row>& pairs = core_.extra_bet_list;
        show_bet_rows(*this, {"序号", "副号一", "副号二"}, 1, int(pairs.size()),
                      [pairs](int row, int column) { return inttostr2(pairs[row][column]); });
        count_label_->setText(bet_count_text(std::ssize(pairs)));
    }

protected:
    std::vector<Numbers> rows() const override {
        std::vector<Numbers> pairs;
        for (const extra_bet_row& pair : core_.extra_bet_list) pairs.push_back({pair[0], pair[1]});
        return pairs;
    }

    void set_rows(std::vector<Numbers> pairs) override {
        core_.extra_bet_list.clear();
        for (const Numbers& pair : pairs)
            core_.extra_bet_list.push_back({std::uint8_t(pair[0]), std::uint8_t(pair[1])});
    }

    void put_in_prediction_row() override {
        if (current_row() < 0) go_to_row(0);
        write_prediction_row(core_, rows().at(selected_bet_row(*this, "")), core_.game.playway_main_count);
    }

    int extra_count() const override {
        require_pairable_extras(core_.game);
        return 2;
    }

private:
    QLabel* count_label_;
};

}  // namespace

SecondZonePage::SecondZonePage(Combine& combine) : SpecialFilterPage(combine, SpecialZone::second) {
    QLabel* l_fqgl_tzresult = label("l_fqgl_tzresult");
    auto* sg_fqresult = new PairGrid(core_, l_fqgl_tzresult);
    lay_out(Column{grow(sg_fqresult), l_fqgl_tzresult});
    sg_fqresult->show_rows();
    on(&combine.news, &CombineNews::extra_bets_replaced, sg_fqresult, &PairGrid::show_rows);
}

void SecondZonePage::refuse_prediction_row() {
    if (!core_.working_set.remove_draw(PREDICTION_DRAW_ID)) return;
    throw Error(
        "在过滤前，如果预测区存在，必须先清除预测区，否则条件设置可能存在错误。预测区已清除，请你重新设置条件。");
}

void SecondZonePage::run_finished() {
    emit filtered(int(core_.extra_bet_list.size()));
}

}  // namespace lumora
