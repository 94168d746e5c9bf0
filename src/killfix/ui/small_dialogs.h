#pragma once

#include "indicators/indicators.h"
#include "killfix/scheme_store.h"
#include "killfix/statistics.h"
#include "widgets/controls.h"
#include "widgets/dialog.h"

namespace lumora::killfix {

/// A scratch list of formulas (gs), which stays open beside the workbench.
class Tf_collectgs : public Dialog {
public:
    Tf_collectgs(const Core& core, QWidget* parent);

    /// Appends a formula, and shows the window.
    void collect(const QString& formula);

private:
    void add();
    void modify();
    void load();
    void show_count();

    const Core& core_;
    QListWidget* const l_gs = list_box("l_gs");
    QLineEdit* const e_add = line_edit("e_add");
};

/// Edits the list of indicators (zb) whose values can be killed. Nothing changes before 确定.
class Tf_zbcollect : public Dialog {
public:
    Tf_zbcollect(SchemeStore& store, Indicators& indicators, QWidget* parent);

protected:
    bool confirm() override;

private:
    void add();
    void drop(int row);

    SchemeStore& store_;
    Indicators& indicators_;
    IndicatorEntry last_chosen_;
    QStringList dropped_;
    QListWidget* const lb_zb = list_box("lb_zb");
};

/// Shows how many formulas agree (jq) on each value in one row.
class Tf_resultjq : public Dialog {
public:
    Tf_resultjq(const Analysis& analysis, int row, QWidget* parent);
};

}  // namespace lumora::killfix
