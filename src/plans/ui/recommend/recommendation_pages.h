#pragma once

#include <QProgressBar>

#include "combine/combine.h"
#include "plans/recommend/recommendation_files.h"
#include "plans/ui/recommend/seed_optimiser.h"
#include "widgets/table.h"

namespace lumora::plans {

/// What the two tabs of the recommendation window work on.
struct RecommendationDesk {
    Combine& combine;
    RecommendationSchemes schemes;
    std::optional<Recommender> recommender;  ///< made at every opening
    QRandomGenerator random = QRandomGenerator::securelySeeded();
    Lazy<Tf_dztj_yh> f_dztj_yh;
};

/// A tab with twenty schemes: choosing, storing, tuning and exporting them.
class RecommendationPage : public QWidget {
public:
    /// Offers the draws anew and computes.
    virtual void open() = 0;
    /// Hands what was computed to the combining window, and says so.
    virtual void export_result(QWidget* parent) const = 0;

protected:
    /// What differs between the tabs' common controls.
    struct Wording {
        QString key;  ///< stands in the names of the controls: cb_<key>fa, b_<key>js ...
        QString noun;
        QString extension;
    };

    RecommendationPage(const Wording& wording, RecommendationDesk& desk, RecommendationSchemeSet& schemes,
                       QDialog& window);
    /// Lays out the tab's own settings, view and buttons among the common ones.
    void lay_out(const LayoutItem& settings, const LayoutItem& view, const LayoutItem& buttons);

    virtual RecommendationKind kind() const = 0;
    virtual void compute() = 0;
    virtual void optimise();

    const Recommender& recommender() const { return *desk_.recommender; }
    recommendation_scheme& scheme() const { return schemes_[cb_fa->currentIndex()]; }

    RecommendationDesk& desk_;

private:
    void save_schemes();
    void load_schemes();
    void set_lucky_number(std::optional<int> number);
    void close_for_export();

    Wording wording_;
    RecommendationSchemeSet& schemes_;
    QDialog& window_;
    QComboBox* const cb_fa;
};

/// 单注推荐: a list of bets for one draw.
class SingleBetsPage : public RecommendationPage {
public:
    SingleBetsPage(RecommendationDesk& desk, QDialog& window);

    void open() override;
    void export_result(QWidget* parent) const override;

protected:
    RecommendationKind kind() const override { return {.count = e_tjzs->value()}; }
    void compute() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QStringList bet_texts() const;
    void check_prizes();
    void check_history();
    void save_result();

    std::vector<RecommendedBet> bets_;
    QSpinBox* const e_tjzs;                           ///< how many bets
    QComboBox* const cb_ycqh = combo_box("cb_ycqh");  ///< the draw to predict
    QListWidget* const m_dztj = list_box("m_dztj");
};

/// 复式推荐: a set of numbers for each draw from a start draw on.
class MultipleBetPage : public RecommendationPage {
public:
    MultipleBetPage(RecommendationDesk& desk, QDialog& window);

    void open() override;
    void export_result(QWidget* parent) const override;

protected:
    RecommendationKind kind() const override { return {true, e_fstj_zh->value(), e_fstj_fh->value()}; }
    void compute() override;
    void optimise() override;

private:
    RecommendedBet next_bet_;
    QComboBox* const cb_fstj_qsq = combo_box("cb_fstj_qsq");                ///< the start draw
    QSpinBox* const e_fstj_zh = spin_box("e_fstj_zh", 1, 1000, 8);          ///< how many main numbers
    QSpinBox* const e_fstj_fh = hidden(spin_box("e_fstj_fh", 1, 1000, 3));  ///< how many special numbers
    TableView* const sg_fstj = new TableView("sg_fstj");
    QPlainTextEdit* const m_fstj = memo("m_fstj");
    QProgressBar* const pb_fstj = named("pb_fstj", new QProgressBar);
};

}  // namespace lumora::plans
