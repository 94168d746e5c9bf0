#include "plans/ui/magic/predictions_window.h"

#include "plans/ui/magic/group_pages.h"
#include "plans/ui/magic/kill_page.h"

namespace lumora::plans {

Tf_predict::Tf_predict(Magic& magic, Combine& combine, QWidget* parent)
    : BigWindow("f_predict", "预测集锦", parent), magic_(magic), pc_predict(tabs("pc_predict")) {
    QProgressBar* pb_predict = named("pb_predict", new QProgressBar);
    pb_predict->setTextVisible(false);
    pb_predict->setFixedHeight(6);
    ts_mlszh = new MagicKillPage(magic, combine, pb_predict);
    ts_mldz = new BankerGroupPage(combine, pb_predict);
    ts_dz = new BrokenGroupPage(combine, pb_predict);
    add_page(pc_predict, "ts_mlszh", "魔力定杀组合", ts_mlszh);
    add_page(pc_predict, "ts_mldz", "魔力胆组", ts_mldz);
    add_page(pc_predict, "ts_dz", "魔力断组", ts_dz);
    set_layout(this, Column{grow(pc_predict), pb_predict}, 4);
}

void Tf_predict::receive(Broadcast message) {
    if (message == WM_PLAYWAY_CHANGED) on_playway_changed();
    if (message == WM_DRAWS_CHANGED) on_draws_changed();
}

void Tf_predict::on_playway_changed() {
    // Each step stands alone: the list must match the schemes whichever file fails.
    guarded([this] { magic_.load_selector_formulas(); });
    guarded([this] { magic_.load_predict_xml(); });
    ts_mlszh->schemes_loaded();
    const Game& game = magic_.core.game;
    pc_predict->setTabVisible(pc_predict->indexOf(ts_dz), !game.is_lotto && game.playway_main_count == 3);
}

void Tf_predict::on_draws_changed() {
    for (PredictionPage* page : std::initializer_list<PredictionPage*>{ts_mlszh, ts_mldz, ts_dz}) page->draws_changed();
}

}  // namespace lumora::plans
