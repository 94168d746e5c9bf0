#include "charts/ui/analysis_window.h"

#include <QScreen>
#include <QSplitter>

#include "indicators/ui/choose_values.h"
#include "indicators/ui/dissection/dissection_window.h"
#include "indicators/ui/indicator_tree.h"
#include "widgets/layout.h"

namespace lumora::charts {
namespace {

constexpr std::pair<const char*, const char*> pages_not_provided[] = {
    {"ts_zbzhxt", "形态走势"},    {"ts_zhxtdb", "形态图表"}, {"ts_zbzhfx", "指标组合"}, {"ts_extend", "扩展系列一"},
    {"ts_extend2", "扩展系列二"}, {"ts_hns", "行列式"},      {"ts_ver_zsd", "纵向走势"}};

}  // namespace

Tf_fxd::Tf_fxd(Indicators& indicators, QWidget* parent)
    : BigWindow("f_fxd", "走势分析", parent),
      indicators_(indicators),
      tv_zbpxz(new IndicatorTree("tv_zbpxz")),
      f_zbpxz_embedded(named("f_zbpxz_embedded", new Tf_zbpxz(indicators))) {
    QWidget* p_zbpxz = named("p_zbpxz", panel(Column{f_zbpxz_embedded}));
    // On the smallest screen the tree must leave room for the dissection's eleven tabs.
    const int tree_width = screen()->availableSize().width() < 1200 ? 150 : 200;
    add_page(pc_redfxd, "ts_zbpxz", "指标剖析",
             panel(Column{splitter(Qt::Horizontal, tv_zbpxz, p_zbpxz, tree_width)}, 4));
    for (const auto& [name, caption] : pages_not_provided) {
        QLabel* note = label(QString("l_") + name, QString("本版本未提供“%1”页面。").arg(caption));
        note->setAlignment(Qt::AlignCenter);
        add_page(pc_redfxd, name, caption, panel(Column{note}));
    }
    set_layout(this, pc_redfxd, 0);
    on(tv_zbpxz, &IndicatorTree::chosen, this, &Tf_fxd::dissect);
}

void Tf_fxd::receive(Broadcast message) {
    if (message == WM_ONLINE_UPDATE) return;
    tree_stale_ |= message != WM_DRAWS_CHANGED;
    values_stale_ |= message != WM_USER_INDICATORS_CHANGED;
    invalidate();
}

void Tf_fxd::select_page(const QString& name) {
    for (int page = 0; page < pc_redfxd->count(); ++page) {
        if (pc_redfxd->widget(page)->objectName() == name) pc_redfxd->setCurrentIndex(page);
    }
}

void Tf_fxd::refill() {
    if (std::exchange(tree_stale_, false)) fill_tree();
    const std::optional<IndicatorEntry> chosen = tv_zbpxz->current_indicator();
    const Dissection& shown = f_zbpxz_embedded->dissection();
    // While a group is selected, the indicator chosen before it stays on show.
    const IndicatorEntry indicator = chosen.value_or(IndicatorEntry{shown.dissection_formula, shown.indicator_name});
    if (!std::exchange(values_stale_, false) && indicator.code == shown.dissection_formula) return;
    if (indicator.code.isEmpty()) return;
    try {
        dissect(indicator);
    } catch (...) {
        // The values on show are those of other draws.
        f_zbpxz_embedded->reset_dissection_view({});
        throw;
    }
}

void Tf_fxd::fill_tree() {
    const QSignalBlocker quiet(tv_zbpxz);
    tv_zbpxz->fill(indicators_.indicator_collection.groups());
    if (!tv_zbpxz->select_indicator(f_zbpxz_embedded->dissection().dissection_formula)) tv_zbpxz->select_indicator();
}

void Tf_fxd::dissect(const IndicatorEntry& indicator) {
    f_zbpxz_embedded->reset_dissection_view(
        Dissection::of_formula(indicators_.core, indicator.caption, indicator.code, bad_indicator_message));
}

}  // namespace lumora::charts
