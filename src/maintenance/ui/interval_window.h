#pragma once

#include "maintenance/ui/number_table_dialog.h"

namespace lumora::maintenance {

/// Chooses the interval processing (jgcl). Every change is stored and rebuilds the working set at once; the caller
/// broadcasts it afterwards.
class Tf_jgcl : public NumberTableDialog {
public:
    Tf_jgcl(Core& core, QWidget* parent);

protected:
    void start() override;

private:
    void jgcl_store_mode();
    void export_draws();

    QRadioButton* const rb_nojg = radio("rb_nojg", "无间隔", true);
    QRadioButton* const rb_jgqs = radio("rb_jgqs", "间隔期数");
    QRadioButton* const rb_qwh = radio("rb_qwh", "期尾号");
    QComboBox* const gb_jgqs = number_combo("gb_jgqs", 0, 100, 1);
    QComboBox* const gb_jgqs_wy = number_combo("gb_jgqs_wy", 0, 100, 0);
    QComboBox* const gb_qwh = number_combo("gb_qwh", 0, 9, 0);
};

}  // namespace lumora::maintenance
