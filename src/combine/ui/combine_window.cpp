#include "combine/ui/combine_window.h"

#include "combine/ui/main_numbers_page.h"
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
    : BigWindow("f_zh", "vude", parent), combine_(combine), ts_zqgl(new MainNumbersPage(combine)) {
    add(CombinePage::main_numbers, "ts_zqgl", ts_zqgl);
    offer_pages();
    set_layout(this, p_hmzh, 2);

    connect(ts_zqgl, &MainNumbersPage::analysis_page_wanted, this, &Tf_zh::analysis_page_wanted);
    connect(&combine.news, &CombineNews::page_wanted, this, [this](CombinePage page) {
        if (pages_.contains(page) && offer_of(page, combine_.core).is_shown) p_hmzh->setCurrentWidget(pages_[page]);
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
}

void Tf_zh::on_playway_changed() {
    offer_pages();
    ts_zqgl->follow_playway();
    combine_.reset_conditions();
    combine_.clear_bets();
}

}  // namespace lumora
