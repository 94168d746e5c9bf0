#include "indicators/ui/dissection/dissection_window.h"

#include "indicators/ui/dissection/count_views.h"
#include "indicators/ui/dissection/draw_trend_views.h"
#include "indicators/ui/dissection/grid_views.h"
#include "indicators/ui/dissection/signal_view.h"
#include "indicators/ui/dissection/summary_trend_views.h"
#include "indicators/ui/small_dialogs.h"

namespace lumora {

Tf_zbpxz::Tf_zbpxz(Indicators& indicators, QWidget* parent) : QWidget(parent) {
    const Core& core = indicators.core;
    GridViewMenu& grid_menu = *new GridViewMenu(core, this);
    AutoScrollMenu& trend_menu = *AutoScrollMenu::for_trends(this);
    add_view("ts_ftc", "信号图", new SignalView(indicators));
    add_view("ts_tjt", "出现次数统计图", new OccurrenceView);
    add_view("ts_fxtj", "分项统计", new ItemStatisticsView);
    add_view("ts_txd", "特性图表", new FeatureView(indicators, grid_menu));
    add_view("ts_jzzs", "均值走势图", new MeanTrendView(core, trend_menu));
    add_view("ts_ylfbd", "遗漏分布图表", new OmissionView(grid_menu));
    add_view("ts_mlsjfbd", "数据分布图", new DataDistributionView(trend_menu));
    add_view("ts_mlsjtyzsd", "田野走势图", new FieldTrendView(core, trend_menu));
    add_view("ts_sjzfdzs", "按期数分段走势", new SegmentTrendView);
    add_view("ts_dgqzylzs", "单个取值遗漏走势", new ValueGapView);
    add_view("ts_yszsd", "余数走势图", new ResidueTrendView);
    // A long name must not widen the window.
    l_status->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    set_layout(this, Column{grow(pc_zbpxz), l_status}, 0);

    on(pc_zbpxz, &QTabWidget::currentChanged, this, &Tf_zbpxz::change_page);
    reset_dissection_view({});
}

void Tf_zbpxz::add_view(const QString& name, const QString& caption, DissectionView* view) {
    add_page(pc_zbpxz, name, caption, view);
    views_.push_back(view);
    on(view, &DissectionView::range_wanted, this, &Tf_zbpxz::edit_range);
}

void Tf_zbpxz::share(Dissection dissection) {
    dissection_ = std::make_shared<const Dissection>(std::move(dissection));
    for (DissectionView* view : views_) view->set_dissection(dissection_);
}

void Tf_zbpxz::reset_dissection_view(Dissection dissection) {
    share(std::move(dissection));
    for (DissectionView* view : views_) view->reset();
    show_status();
    for (DissectionView* view : views_) view->invalidate();
}

void Tf_zbpxz::change_page() {
    show_status();
    for (DissectionView* view : views_) {
        if (!view->isVisible()) view->invalidate();
    }
}

void Tf_zbpxz::show_status() {
    const QString& name = dissection_->indicator_name;
    l_status->setText((name.isEmpty() ? name : name + "的") + pc_zbpxz->tabText(pc_zbpxz->currentIndex()));
}

void Tf_zbpxz::edit_range() {
    const std::pair<int, int> range = Tf_fqfw(this).ask_range(dissection_->value_min, dissection_->value_max);
    Dissection changed = *dissection_;
    changed.set_range(range);
    share(std::move(changed));
    for (DissectionView* view : views_) view->invalidate();
}

}  // namespace lumora
