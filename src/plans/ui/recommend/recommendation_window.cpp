#include "plans/ui/recommend/recommendation_window.h"

namespace lumora::plans {

Tf_zntj::Tf_zntj(Combine& combine, QWidget* parent) : Dialog("f_zntj", "智能推荐", parent), desk_{combine} {
    add_page(pc_zntj, "ts_dztj", "单注推荐", ts_dztj);
    add_page(pc_zntj, "ts_fstj", "复式推荐", ts_fstj);
    set_layout(this, pc_zntj);
    prefer_size(820, 600);
}

void Tf_zntj::run() {
    Core& core = desk_.combine.core;
    desk_.recommender.emplace(core);
    desk_.schemes.zntj_load_schemes(core, desk_.recommender->seed_count(), desk_.random);
    ts_dztj->open();
    ts_fstj->open();
    const bool exporting = ask();
    guarded([&] { desk_.schemes.zntj_save_schemes(core); });
    if (exporting) (pc_zntj->currentWidget() == ts_dztj ? ts_dztj : ts_fstj)->export_result(parentWidget());
}

}  // namespace lumora::plans
