#pragma once

#include <array>

#include "core/core.h"
#include "widgets/controls.h"
#include "widgets/dialog.h"

namespace lumora {

/// Edits the look of the line charts. 确定 stores it in `datainfo` and emits `apply_chart_settings`.
class Tf_chart_set : public Dialog {
public:
    Tf_chart_set(Core& core, QWidget* parent);

protected:
    bool confirm() override;
    void showEvent(QShowEvent* event) override;

private:
    using Setting = int ChartSettings::*;

    /// These make the control of one setting.
    QWidget* flag(const QString& name, const QString& caption, Setting setting);
    QWidget* number(const QString& name, int lowest, Setting setting);
    QWidget* colour(const QString& name, Setting setting);
    QWidget* point_style();

    struct Binding {
        Setting setting;
        std::function<void(int)> show;
        std::function<int()> read;
    };

    Core& core_;
    std::vector<Binding> bindings_;
};

/// Edits the ten rows of a field trend chart (tyzsd). The caller fills the edits and reads them back after `ask`.
class Tf_tyzsd_modify : public Dialog {
public:
    explicit Tf_tyzsd_modify(QWidget* parent);

    /// e_tyd_1 to e_tyd_10. The first row stands at the bottom, as in the chart.
    std::array<QLineEdit*, 10> e_tyd{};
};

}  // namespace lumora
