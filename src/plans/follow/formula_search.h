#pragma once

#include <QStringList>
#include <optional>
#include <random>

#include "plans/follow/plan_run.h"

namespace lumora::plans {

/// A formula with its record over the searched draws.
struct FoundPlanFormula {
    QString formula;
    PlanTally tally;
    int draws_left = 0;  ///< of the plan that stands, the next draw included
    QString result;      ///< that plan's values

    /// Its columns in the search window, and the same as numbers (0 for the two texts).
    QString column_text(int column) const;
    double column_value(int column) const;
    /// Its record in words, for the library.
    QString record_text() const;
};

/// What a found formula must meet.
struct PlanSearchBounds {
    struct Limits {
        double from = 0;
        double to = 0;
    };

    bool accept(const FoundPlanFormula& found) const;

    Limits accuracy{90, 100};
    std::optional<Limits> longest_wrong_run;
    std::optional<Limits> wrong_run;
    std::optional<Limits> right_run;
    std::optional<Limits> draws_left;
};

/// Tries formulas for one plan item, on its own copy of the working set.
class PlanFormulaSearch {
public:
    /// Throws when the plan cannot be run.
    PlanFormulaSearch(const tzhgl_ssjh_item_data& item, const PlanOptions& options, const Core& core);

    /// How many draws each formula is run over.
    int draw_count() const { return simulation_.history().count() - start_; }

    QString random_formula(std::mt19937& random) const;
    /// Nothing for a formula that fails.
    std::optional<FoundPlanFormula> try_formula(const QString& text) const;

private:
    std::vector<draw_record> draws_;
    PlanSimulation simulation_;
    int start_;
    int period_;
};

inline constexpr int found_formula_columns = 10;

/// Sorts by a column of the search window other than the first.
void sort_found_formulas(std::vector<FoundPlanFormula>& rows, int column, bool descending);

/// 统计结果: how often each digit occurs in the results, then the results.
QStringList found_formula_statistics(const std::vector<FoundPlanFormula>& rows);

}  // namespace lumora::plans
