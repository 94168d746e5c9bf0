#pragma once

#include <memory>
#include <vector>

#include "indicators/dissection/dissection.h"
#include "indicators/indicators.h"
#include "widgets/controls.h"
#include "widgets/tight_tabs.h"

namespace lumora {

class DissectionView;

/// The indicator dissection (zbpxz): one series of values in eleven views. The analysis window docks one; all other
/// windows open the stand-alone one through dissect.h.
class Tf_zbpxz : public QWidget {
public:
    explicit Tf_zbpxz(Indicators& indicators, QWidget* parent = nullptr);

    /// Shows other values. The page and most settings of the views stay.
    void reset_dissection_view(Dissection dissection);
    const Dissection& dissection() const { return *dissection_; }

private:
    void add_view(const QString& name, const QString& caption, DissectionView* view);
    void share(Dissection dissection);
    void change_page();
    void show_status();
    void edit_range();

    std::shared_ptr<const Dissection> dissection_;
    std::vector<DissectionView*> views_;
    QTabWidget* const pc_zbpxz = new TightTabs("pc_zbpxz");
    QLabel* const l_status = label("l_status");
};

}  // namespace lumora
