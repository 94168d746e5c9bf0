#include "stats/ui/more_charts/more_charts_window.h"

#include <QRegularExpression>
#include <QScrollBar>
#include <QWheelEvent>

#include "indicators/ui/dissection/scroll_menus.h"
#include "stats/ui/more_charts/composite_page.h"
#include "stats/ui/more_charts/field_page.h"
#include "stats/ui/more_charts/pair_page.h"
#include "stats/ui/more_charts/relation_page.h"

namespace lumora::stats {
namespace {

constexpr int wheel_events_per_draw = 5;

class BallChartMenu : public AutoScrollMenu {
public:
    explicit BallChartMenu(QWidget* parent) : AutoScrollMenu("pm_zsd", parent) {
        add_scrolling({"mi_zsd_start",
                       "mi_zsd_stop",
                       {"n_scroll_down", "向下滚动"},
                       {"n_scroll_up", "向上滚动"},
                       "mi_zsd_",
                       300});
        addSeparator();
    }
};

}  // namespace

Tf_moredb::Tf_moredb(Combine& combine, QWidget* parent)
    : BigWindow("f_moredb", "更多图表", parent), ts_xsxk(new PairPage(combine)), ts_tyzsd(new FieldPage(combine.core)) {
    add_page(pc_moredb, "ts_zhxt", "综合形态", new CompositePage(combine.core));
    add_page(pc_moredb, "ts_glfx", "关联分析", new RelationPage(combine.indicators));
    add_page(pc_moredb, "ts_xsxk", "相生相克", ts_xsxk);
    add_page(pc_moredb, "ts_whfb", "特性分布", new FeaturePage(combine.core));
    QWidget* ts_extend = add_page(pc_moredb, "ts_extend", "扩展图表", new ExtendPage(combine.core));
    add_page(pc_moredb, "ts_tyzsd", "田野走势图", ts_tyzsd);
    pc_moredb->setTabVisible(pc_moredb->indexOf(ts_extend), false);
    set_layout(this, pc_moredb, 4);
    add_chart_menu();

    for (QAbstractScrollArea* area : findChildren<QAbstractScrollArea*>(QRegularExpression("^(sg|i)_"))) {
        area->viewport()->installEventFilter(this);
        area->setAttribute(Qt::WA_NoMousePropagation);  // or a notch that it has no use for would count twice
    }
}

void Tf_moredb::add_chart_menu() {
    auto* pm_zsd = new BallChartMenu(this);
    on_click(add_action(pm_zsd, "n_clear", "清除选号区"), this, [this] {
        if (BallChartView* chart = active_chart()) chart->clear_selection();
    });
    for (const auto& [page_name, timer_name] :
         {std::pair("ts_whfb", "T_whfb"), {"ts_extend", "t_extend"}, {"ts_tyzsd", "t_tyzsd"}}) {
        auto* page = static_cast<ChartPage*>(findChild<Page*>(page_name));
        BallChartView* chart = &page->view();
        pm_zsd->drive(timer_name, page, chart->verticalScrollBar());
        chart->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(chart, &QWidget::customContextMenuRequested, pm_zsd,
                [pm_zsd, chart](const QPoint& at) { pm_zsd->popup(chart->viewport()->mapToGlobal(at)); });
    }
}

void Tf_moredb::receive(Broadcast message) {
    if (message != WM_DRAWS_CHANGED) return;
    ts_xsxk->forget_range();
    // The others are built when they are turned to.
    static_cast<Page*>(pc_moredb->currentWidget())->invalidate();
}

void Tf_moredb::setVisible(bool visible) {
    if (visible && !isVisible()) {
        pc_moredb->setCurrentIndex(0);
        ts_tyzsd->choose_first_style();
    }
    BigWindow::setVisible(visible);
}

BallChartView* Tf_moredb::active_chart() const {
    auto* page = dynamic_cast<ChartPage*>(pc_moredb->currentWidget());
    return page ? &page->view() : nullptr;
}

bool Tf_moredb::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::Wheel) return BigWindow::eventFilter(watched, event);
    const auto& wheel = static_cast<const QWheelEvent&>(*event);
    turn_wheel(wheel);
    // The tables scroll as usual, and so does a chart sideways.
    return active_chart() && wheel.angleDelta().y() != 0;
}

void Tf_moredb::wheelEvent(QWheelEvent* event) {
    turn_wheel(*event);
}

void Tf_moredb::turn_wheel(const QWheelEvent& event) {
    moredb_wheel_count = (moredb_wheel_count + 1) % wheel_events_per_draw;
    BallChartView* chart = active_chart();
    if (moredb_wheel_count != 0 || !chart) return;
    QScrollBar& bar = *chart->verticalScrollBar();
    bar.setValue(bar.value() - std::clamp(event.angleDelta().y(), -1, 1));
}

}  // namespace lumora::stats
