#pragma once

#include "indicators/indicators.h"
#include "widgets/controls.h"
#include "widgets/page.h"

namespace lumora {
class IndicatorTree;
class Tf_zbpxz;
}  // namespace lumora

namespace lumora::charts {

/// The analysis window (fxd): a tree of all indicators beside the dissection of the chosen one.
class Tf_fxd : public BigWindow {
public:
    Tf_fxd(Indicators& indicators, QWidget* parent);

    void receive(Broadcast message) override;

    /// Turns to the page of that name: "ts_zbpxz", "ts_zbzhxt", "ts_zhxtdb", "ts_zbzhfx", "ts_extend", "ts_extend2",
    /// "ts_hns" or "ts_ver_zsd". Any other name changes nothing.
    void select_page(const QString& name);

protected:
    void refill() override;

private:
    /// Keeps the chosen indicator where it still exists, and takes the first one otherwise.
    void fill_tree();
    void dissect(const IndicatorEntry& indicator);

    Indicators& indicators_;
    bool tree_stale_ = true;
    bool values_stale_ = true;
    QTabWidget* const pc_redfxd = tabs("pc_redfxd");
    IndicatorTree* const tv_zbpxz;
    Tf_zbpxz* const f_zbpxz_embedded;
};

}  // namespace lumora::charts
