// What differs between the pages of the workbench.
#pragma once

#include <QStringList>
#include <vector>

#include "killfix/scheme_kind.h"

namespace lumora::killfix {

/// What a button or a menu item asks of the workbench, for the page that it belongs to.
enum class Command {
    none,
    more,
    search_formula,
    optimise_scheme,
    randomise_schemes,
    sort_by_accuracy,
    sort_by_frequency,
    send_prediction,
    send_bets,
    enter_condition,
    export_data,
    collect_formula,
    import_formulas,
    save_formulas,
    synthesise,
    row_statistics,
    window_statistics,
    deduction,
    scheme_statistics,
    edit_indicators,
    load_self_kill,
    generate_self_kill,
};

struct ButtonDesign {
    enum State { enabled, enabled_by_analysis, hidden };

    const char* name;
    const char* caption;
    Command command;
    State state = enabled;
};

struct PageDesign {
    QString caption;
    QString count_label;
    QString list_label;
    QString number_box;  ///< the name of the box that picks the formula to edit
    int first_count;     ///< the formulas that this box offers until the count is changed
    QStringList help;
    std::vector<ButtonDesign> buttons;
};

const PageDesign& page_design(scheme_kind kind);

}  // namespace lumora::killfix
