#pragma once

#include "core/core.h"
#include "maintenance/ui/system_parameters_dialog.h"
#include "widgets/controls.h"
#include "widgets/page.h"

namespace lumora::maintenance {

/// The settings window: system parameters, explanations, the cold/warm/hot rules and the year tables.
class Tf_set : public BigWindow {
    Q_OBJECT

public:
    Tf_set(Core& core, QWidget* parent);

    /// Takes over the tab 警报设置, which stands first.
    void add_alarm_page(QWidget* page);

    /// Opens the system parameters on one of their tabs.
    void edit_system_parameters(Tf_sysparamset::Tab tab);

    /// Refills every `Page` among its tabs after a play-way change.
    void receive(Broadcast message) override;

signals:
    /// The settings of the data check may have changed.
    void system_parameters_changed();

protected:
    void showEvent(QShowEvent* event) override;

private:
    QWidget* make_parameters_page();

    Core& core_;
    QTabWidget* pc_set = tabs("pc_set");
    Tf_sysparamset::Tab parameters_tab_ = Tf_sysparamset::Tab::ts_gx;
};

}  // namespace lumora::maintenance
