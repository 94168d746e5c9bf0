#pragma once

#include <QProgressBar>

#include "indicators/condition_search.h"
#include "indicators/indicators.h"
#include "widgets/controls.h"
#include "widgets/dialog.h"

namespace lumora {

class IndicatorLinesEdit;
class SearchOptionsPanel;
class Tf_history_param;
class Tf_yhzl;
class Tf_zbps;

/// Searches indicators for conditions, and checks, tidies and hands on what it finds. Keep it in a `Lazy`, and it
/// keeps its lists and options.
class Tf_searchcond : public Dialog {
public:
    Tf_searchcond(Indicators& indicators, QWidget* parent);

protected:
    void showEvent(QShowEvent* event) override;

private:
    LayoutItem make_indicator_side();
    LayoutItem make_condition_side();
    void show_conditions();
    /// Runs long work over the draws while the window stays alive. False when the user left it meanwhile.
    bool run(qsizetype steps, const std::function<void(const History&, const SearchProgress&)>& work);

    void append_derived();
    void search();
    void try_on_history();
    void hand_over();
    void check();
    void tidy();
    void dissect_selected();
    void load_lines();
    void clear_conditions();

    Indicators& indicators_;
    tselfzb& conditions_;
    /// Lines from a file. They carry no condition, and are listed after those that do.
    QStringList loaded_lines_;

    SearchOptionsPanel* const options_;
    IndicatorLinesEdit* const m_searchcond;
    QListWidget* const m_fitcond = list_box("m_fitcond");
    QProgressBar* const pb1 = named("pb1", new QProgressBar);
    /// Everything but 返回.
    QWidgetList disabled_while_running_;

    Lazy<Tf_zbps> f_zbps;
    Lazy<Tf_yhzl> f_yhzl;
    Lazy<Tf_history_param> f_history_param;
};

}  // namespace lumora
