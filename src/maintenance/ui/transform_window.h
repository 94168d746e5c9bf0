#pragma once

#include "indicators/indicators.h"
#include "maintenance/ui/number_table_dialog.h"
#include "maintenance/ui/transform_dialogs.h"

namespace lumora::maintenance {

/// Chooses the transformation (bh) of the working set. When shown it rebuilds the working set and applies
/// `transform_mode` again; the caller broadcasts the change afterwards.
class Tf_bh : public NumberTableDialog {
public:
    Tf_bh(Indicators& indicators, QWidget* parent);

protected:
    void start() override;

private:
    QWidget* step_button(const QString& name, Qt::ArrowType arrow, int step);
    void transform();
    void show_original_values();
    void ask_search(bool for_bankers);
    void export_draws();

    const tzbcollect& collection_;
    Lazy<Tf_bh_search_set> f_bh_search_set;
    QComboBox* const cb_bhstyle = combo_box("cb_bhstyle", {"原始数据"});
    QComboBox* const cb_bh_accord = number_combo("cb_bh_accord", 1, 800, 1);  ///< chooses the key formula
};

}  // namespace lumora::maintenance
