#pragma once

#include <map>

#include "combine/combine.h"
#include "widgets/controls.h"
#include "widgets/page.h"

namespace lumora {

class BlueFilterPage;
class MainNumbersPage;
class SecondZonePage;
class TwoZonePage;

/// The combining (zh) window, where conditions become bets: a frame over one page for each kind of number.
class Tf_zh : public BigWindow {
    Q_OBJECT

public:
    explicit Tf_zh(Combine& combine, QWidget* parent = nullptr);

    void receive(Broadcast message) override;

signals:
    /// The user asked for the analysis window, turned to the page with this object name.
    void analysis_page_wanted(const QString& page);

private:
    void add(CombinePage page, const QString& name, QWidget* widget);
    void offer_pages();
    void on_draws_changed();
    void on_playway_changed();
    void reset_blue_filter();
    void reset_second_zone();
    void drop_misfit_results();

    Combine& combine_;
    QTabWidget* const p_hmzh = tabs("p_hmzh");
    MainNumbersPage* const ts_zqgl;  ///< filters (gl) the main numbers (zq)
    BlueFilterPage* const ts_lhgl;   ///< filters the blue number (lh)
    SecondZonePage* const ts_fqgl;   ///< filters the second zone (fq)
    TwoZonePage* const ts_sqzh;      ///< matches the two zones (sq)
    /// The play-way under which the special numbers and the two-zone bets were made.
    Game results_game_ = combine_.core.game;
    std::map<CombinePage, QWidget*> pages_;
};

}  // namespace lumora
