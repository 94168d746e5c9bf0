#pragma once

#include <QStringList>
#include <optional>
#include <random>

#include "killfix/scheme_kind.h"

namespace lumora::killfix {

using Random = std::mt19937;

/// A weighted sum of an indicator's values at the latest draws, folded into a range.
struct WeightedSum {
    std::vector<int> coefficients;  ///< for one draw back, two draws back, ...
    int constant = 0;
    ValueRange range;

    /// Draws `depth` coefficients and the constant anew, each from 0..99.
    void randomise(int depth, Random& random);

    /// From one value of the indicator for each coefficient; nothing where the formula would overflow.
    std::optional<std::int32_t> value(std::span<const std::int32_t> earlier_values) const;

    /// "((12*ref(z_hw,1))+(5*ref(z_hw,2))+77)%10+1", which both evaluators read.
    QString text(const QString& indicator) const;
    /// "((12*[-1]z_hw)+(5*[-2]z_hw)+77)%10+1", for the quick evaluator alone.
    QString quick_text(const QString& key) const;
};

/// A weighted sum of the last six sum tails.
QString random_formula(ValueRange range, Random& random);
QStringList random_formulas(int count, ValueRange range, Random& random);

}  // namespace lumora::killfix
