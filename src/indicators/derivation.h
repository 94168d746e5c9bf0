#pragma once

#include <QStringList>
#include <random>
#include <span>
#include <vector>

#include "core/game.h"
#include "indicators/collection.h"

// Making new indicators out of given ones. Every result is a line of caption, four blanks and formula.
namespace lumora {

/// `formula` as it can stand before an operator: in parentheses, unless it is one variable or call.
QString as_operand(const QString& formula);

/// One of the usual derivations. In its patterns {F} is the source formula, {T} its last digit, and {L} the number
/// of draws to which an omission is limited.
struct Derivation {
    const char* name;  ///< of its check box
    const char* title;
    const char* caption;
    const char* formula;

    IndicatorEntry apply(const IndicatorEntry& source, int omission_limit) const;
};

std::span<const Derivation> usual_derivations();

/// The source formula between two texts.
IndicatorEntry patched_indicator(const IndicatorEntry& source, const QString& front, const QString& back);

/// The captions of the features of `combine`, by feature number.
QStringList combine_feature_captions();

struct CombinationRecipe {
    int size = 3;  ///< indicators in each combination
    int count = 20;
    bool last_digits = false;
    std::optional<int> feature;  ///< drawn anew for each combination when there is none
};

/// Throws when there are too few sources.
QStringList random_combinations(std::vector<IndicatorEntry> sources, const CombinationRecipe& recipe,
                                std::mt19937& random);

/// `count` formulas that count the hits of a random group of least..most main numbers.
QStringList random_number_groups(const Game& game, int count, int least, int most, std::mt19937& random);

}  // namespace lumora
