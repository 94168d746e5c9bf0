#pragma once

#include <QButtonGroup>

#include "core/core.h"
#include "widgets/controls.h"
#include "widgets/dialog.h"

namespace lumora::maintenance {

/// The editor of the lottery types (cp: lottery). The type picked in it is the one of the next start, and a change to
/// the running type's counts and ranges also waits until then.
class Tf_cpstyle : public Dialog {
public:
    Tf_cpstyle(Core& core, QWidget* parent);

private:
    void lay_out();
    void pick(int index);
    void enable_extra_controls();
    void apply();

    Core& core_;
    LotteryTypes types_;
    int startup_type_index = 0;

    QButtonGroup radios_;
    QLineEdit* e_cpmm = line_edit("e_cpmm");
    QComboBox* combo_zhgs = number_combo("combo_zhgs", 1, 7, 1);
    QComboBox* combo_zh_from = number_combo("combo_zh_from", 0, 49, 0);
    QComboBox* combo_zh_to = number_combo("combo_zh_to", 0, 49, 0);
    QCheckBox* cb_hasspec = check_box("cb_hasspec", "是否有特别号码");
    QComboBox* combo_fhgs = number_combo("combo_fhgs", 0, 7, 0);
    QComboBox* combo_spec_from = number_combo("combo_spec_from", 0, 49, 0);
    QComboBox* combo_spec_to = number_combo("combo_spec_to", 0, 49, 0);
    QComboBox* combo_ltorsz = combo_box("combo_ltorsz", {"乐透型", "数字型"});
    QCheckBox* cb_run = check_box("cb_run", "每次软件运行时启动该彩种");
    QPushButton* b_apply = button("b_apply", "确定修改");
};

}  // namespace lumora::maintenance
