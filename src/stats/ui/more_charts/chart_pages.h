#pragma once

#include "stats/ui/more_charts/ball_chart_view.h"
#include "stats/ui/more_charts/rebuilt_page.h"
#include "widgets/layout.h"

namespace lumora::stats {

/// A page with a row of options above a scrolling ball chart.
class ChartPage : public RebuiltPage {
public:
    BallChartView& view() { return *view_; }

protected:
    /// `stem` names the group box gb_<stem> and the view.
    ChartPage(const QString& stem, const Core& core);

    /// Adds 刷新 to the options, and lays them out above the chart.
    void lay_out(Flow options, const QString& refresh_name);

    /// The chart that the options ask for.
    virtual BallChart chosen_chart() const = 0;

    void refill() override;
    void redraw() { view_->show_chart(chosen_chart()); }
    /// For another kind of chart: shows it from the newest draws, with nothing selected.
    void start_over();

    const Core& core_;

private:
    QString stem_;
    BallChartView* const view_;
};

/// A chart page whose radio buttons each stand for a kind of chart.
class ChartChoicePage : public ChartPage {
protected:
    using ChartPage::ChartPage;

    /// The first one added is chosen at the start.
    QRadioButton* add_choice(const QString& name, const QString& caption, std::function<BallChart()> chart);

    BallChart chosen_chart() const override { return chosen_(); }

private:
    std::function<BallChart()> chosen_;
};

/// 特性分布 (txfb): the last digit, the parity, the primality or a remainder of the number at each position.
class FeaturePage : public ChartChoicePage {
public:
    explicit FeaturePage(const Core& core);
};

/// 扩展图表: counts and the sum of each draw.
class ExtendPage : public ChartChoicePage {
public:
    explicit ExtendPage(const Core& core);
};

}  // namespace lumora::stats
