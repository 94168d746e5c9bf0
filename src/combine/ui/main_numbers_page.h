#pragma once

#include <QWidget>

#include "combine/combine.h"
#include "widgets/controls.h"

namespace lumora {

class FilterPanel;

/// The combining window's page for the main numbers: pool, conditions and options at the left, the bets at the right.
class MainNumbersPage : public QWidget {
    Q_OBJECT

public:
    explicit MainNumbersPage(Combine& combine);

    void follow_draws();
    void follow_playway();

signals:
    /// The object name of the analysis window's page that the user asked for.
    void analysis_page_wanted(const QString& page);

private:
    QWidget* links_page();

    QTabWidget* const pc_conditions = tabs("pc_conditions");
    FilterPanel* const filter_panel_;
};

}  // namespace lumora
