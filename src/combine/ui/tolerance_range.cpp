#include "combine/ui/tolerance_range.h"

#include "widgets/layout.h"

namespace lumora {

ToleranceRange::ToleranceRange(TotalTolerance& tolerance, const QString& switch_name, const QString& list_name,
                               int highest)
    : tolerance_(tolerance),
      switch_(check_box(switch_name, "")),
      from_(number_combo(list_name + "_from", 0, highest, 0)),
      to_(number_combo(list_name + "_to", 0, highest, 0)) {
    set_layout(this, Row{switch_, from_, "<= 总容错 <=", to_}, 0);
    on_click(switch_, this, &ToleranceRange::store);
    for (QComboBox* bound : {from_, to_}) on(bound, &QComboBox::activated, this, &ToleranceRange::store);
    refresh();
}

void ToleranceRange::refresh() {
    // A condition file may hold a bound beyond those on offer.
    for (QComboBox* bound : {from_, to_}) {
        while (bound->count() <= std::max(tolerance_.from, tolerance_.to))
            bound->addItem(QString::number(bound->count()));
    }
    switch_->setChecked(tolerance_.limited);
    from_->setCurrentIndex(tolerance_.from);
    to_->setCurrentIndex(tolerance_.to);
    for (QComboBox* bound : {from_, to_}) bound->setEnabled(tolerance_.limited);
}

void ToleranceRange::store() {
    tolerance_ = {switch_->isChecked(), from_->currentIndex(), to_->currentIndex()};
    refresh();
}

}  // namespace lumora
