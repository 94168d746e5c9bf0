#pragma once

#include <random>
#include <string>
#include <variant>
#include <vector>

#include "formula/real_formula.h"
#include "plans/follow/plan_type.h"

namespace lumora::plans {

inline constexpr const char* bad_plan_formula_text = "公式有误或无权使用该公式，请核对！";

/// Up to three sections divided by "~", each of parts divided by "$". The digits of the parts' values shuffle the
/// plan's range.
class PlanFormula {
public:
    /// Nothing when a part does not compile, or a section has more than 300.
    static std::optional<PlanFormula> compile(const QString& text);
    /// As `compile`, with the reason for a text that does not compile, its position counted in the whole text.
    static std::variant<PlanFormula, FormulaFault> compile_explained(const QString& text);

    /// Fills `row` with the whole range in the order that a section gives it at a draw, or empties it when the formula
    /// lacks that section. Throws when a part fails.
    void ssjh_eval_gs(int section, FormulaRange range, DrawRef at, std::vector<std::int32_t>& row) const;

private:
    std::array<std::vector<RealFormula>, max_plan_sections> sections_;
};

/// The digits of a number written with at most 15 significant ones, those of an exponent included: 0.05 gives "005".
std::string general_format_digits(double value);

/// A random plan formula (gs) with a part for every ten values of the range. It reads only the previous draw.
QString rand_plan_gs(std::mt19937& random, int range_size, int sections);

}  // namespace lumora::plans
