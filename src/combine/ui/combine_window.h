#pragma once

#include <map>

#include "combine/combine.h"
#include "widgets/controls.h"
#include "widgets/page.h"

namespace lumora {

class MainNumbersPage;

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

    Combine& combine_;
    QTabWidget* const p_hmzh = tabs("p_hmzh");
    MainNumbersPage* const ts_zqgl;  ///< filters (gl) the main numbers (zq)
    std::map<CombinePage, QWidget*> pages_;
};

}  // namespace lumora
