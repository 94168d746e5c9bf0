#pragma once

#include "combine/combine.h"
#include "widgets/controls.h"
#include "widgets/page.h"

namespace lumora::stats {

class BallChartView;
class FieldPage;
class PairPage;

/// 更多图表 (moredb): six pages of tables and trend charts over the working set.
class Tf_moredb : public BigWindow {
public:
    Tf_moredb(Combine& combine, QWidget* parent);

    void receive(Broadcast message) override;

    /// The window always opens on its first page.
    void setVisible(bool visible) override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    void add_chart_menu();
    void turn_wheel(const QWheelEvent& event);
    /// Null on a page without a chart.
    BallChartView* active_chart() const;

    int moredb_wheel_count = 0;
    QTabWidget* const pc_moredb = tabs("pc_moredb");
    PairPage* const ts_xsxk;
    FieldPage* const ts_tyzsd;
};

}  // namespace lumora::stats
