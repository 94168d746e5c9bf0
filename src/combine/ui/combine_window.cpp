#include "combine/ui/combine_window.h"

#include "combine/special/special_filter.h"
#include "combine/ui/main_numbers_page.h"
#include "combine/ui/special/blue_filter_page.h"
#include "combine/ui/special/second_zone_page.h"
#include "combine/ui/special/two_zone_page.h"
#include "widgets/layout.h"

namespace lumora {
namespace {

struct PageOffer {
    QString caption;
    bool is_shown = true;
};

PageOffer offer_of(CombinePage page, const Core& core) {
    const int extra_count = core.game.playway_extra_count;
    switch (page) {
        case CombinePage::blue_number: return {core.type().extra_label + "过滤", extra_count == 1};
        case CombinePage::second_zone: return {"副区过滤", extra_count >= 2};
        case CombinePage::two_zones: return {"双区匹配", extra_count >= 1 && core.type().extra_label != "特别号"};
        default: return {core.type().main_label + "过滤"};
    }
}

}  // namespace

Tf_zh::Tf_zh(Combine& combine, QWidget* parent)
    : BigWindow("f_zh", "vude", parent),
      combine_(combine),
      ts_zqgl(new MainNumbersPage(combine)),
      ts_lhgl(new BlueFilterPage(combine)),
      ts_fqgl(new SecondZonePage(combine)),
      ts_sqzh(new TwoZonePage(combine.core)) {
    add(CombinePage::main_numbers, "ts_zqgl", ts_zqgl);
    add(CombinePage::blue_number, "ts_lhgl", ts_lhgl);
    add(CombinePage::second_zone, "ts_fqgl", ts_fqgl);
    add(CombinePage::two_zones, "ts_sqzh", ts_sqzh);
    offer_pages();
    set_layout(this, p_hmzh, 2);

    connect(ts_zqgl, &MainNumbersPage::analysis_page_wanted, this, &Tf_zh::analysis_page_wanted);
    on(ts_lhgl, &BlueFilterPage::second_zone_file_wanted, ts_fqgl, &SecondZonePage::load_conditions);
    on(ts_fqgl, &SecondZonePage::filtered, this,
       [this](int count) { setWindowTitle(QString("vude  已得到符合条件的副号组有%1个").arg(count)); });
    connect(&combine.news, &CombineNews::page_wanted, this, [this](CombinePage page) {
        if (offer_of(page, combine_.core).is_shown) p_hmzh->setCurrentWidget(pages_[page]);
    });
}

void Tf_zh::add(CombinePage page, const QString& name, QWidget* widget) {
    pages_[page] = add_page(p_hmzh, name, {}, widget);
}

void Tf_zh::offer_pages() {
    for (const auto& [page, widget] : pages_) {
        const PageOffer offer = offer_of(page, combine_.core);
        p_hmzh->setTabText(p_hmzh->indexOf(widget), offer.caption);
        p_hmzh->setTabVisible(p_hmzh->indexOf(widget), offer.is_shown);
    }
}

void Tf_zh::receive(Broadcast message) {
    if (message == WM_DRAWS_CHANGED) on_draws_changed();
    if (message == WM_PLAYWAY_CHANGED) on_playway_changed();
    if (message == WM_COLLECTIONS_RELOADED) combine_.load_common_grid();
}

void Tf_zh::on_draws_changed() {
    combine_.filter_draw.reset();
    ts_zqgl->follow_draws();
    // The play-way takes effect only with the first stored draw.
    offer_pages();
    drop_misfit_results();
}

void Tf_zh::on_playway_changed() {
    offer_pages();
    ts_zqgl->follow_playway();
    combine_.reset_conditions();
    reset_blue_filter();
    reset_second_zone();
    combine_.clear_bets();
    drop_misfit_results();
}

void Tf_zh::reset_blue_filter() {
    ts_lhgl->reset_conditions();
}

void Tf_zh::reset_second_zone() {
    ts_fqgl->reset_conditions();
}

// Results outlast a change of the play-way as long as they have the right count of numbers for it.
void Tf_zh::drop_misfit_results() {
    const Game& game = combine_.core.game;
    const Game before = std::exchange(results_game_, game);
    if (game.counts_text() != before.counts_text()) ts_sqzh->clear();
    if (game.playway_extra_count != before.playway_extra_count) clear_extra_bets(combine_);
}

}  // namespace lumora
