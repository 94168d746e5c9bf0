#pragma once

#include "core/settings.h"
#include "widgets/controls.h"
#include "widgets/dialog.h"

namespace lumora::maintenance {

/// Sets the data check (gx) and the delivery of plans (fs). 确定 writes the settings.
class Tf_sysparamset : public Dialog {
public:
    enum class Tab { ts_gx, ts_fs };

    Tf_sysparamset(tcpdatainfo& datainfo, Tab tab, QWidget* parent);

protected:
    bool confirm() override;

private:
    void lay_out(Tab tab);
    void add_window_title();

    tcpdatainfo& datainfo_;

    QCheckBox* cb_vidoz_allow = check_box("cb_vidoz_allow", "是否有更新提示    更新间隔");
    QSpinBox* e_vidoz_interval = spin_box("e_vidoz_interval", 0, 10000, 60);
    QCheckBox* cb_auto_gxsjq = check_box("cb_auto_gxsjq", "是否自动更新开奖数据");
    QPushButton* b_defaults = button("b_defaults", "默认参数");

    QCheckBox* cb_fs_auto = check_box("cb_fs_auto", "自动发送计划");
    QRadioButton* rb_fs_ctrenter = radio("rb_fs_ctrenter", "Ctrl + Enter");
    QRadioButton* rb_fs_enter = radio("rb_fs_enter", "Enter");
    QRadioButton* rb_fs_alts = radio("rb_fs_alts", "Alt + S");
    QListWidget* lb_fs = list_box("lb_fs");
    QPushButton* b_fs_add = button("b_fs_add", "添加");
    QPushButton* b_fs_delete = button("b_fs_delete", "删除");
    QPushButton* b_fs_clear = button("b_fs_clear", "清空");
};

}  // namespace lumora::maintenance
