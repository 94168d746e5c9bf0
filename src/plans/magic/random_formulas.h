#pragma once

#include <QRandomGenerator>
#include <span>

#include "plans/magic/scheme.h"

namespace lumora::plans {

/// The terms that random selector formulas are made of.
std::span<const char* const> selector_vocabulary();

enum class RandomForm {
    item,      ///< a weighted sum of the last six sum tails, fit for the quick evaluator
    selector,  ///< a weighted sum of three to eight terms of the vocabulary, at the draw before
};

/// Makes a random formula (gs) for generating a scheme (scfa).
QString scfa_make_gs(RandomForm form, QRandomGenerator& random);
/// A random formula folded into the item's range; in the item form it is a quick one.
QString random_item_formula(const tmlszh_fa_data& item, RandomForm form, QRandomGenerator& random);

}  // namespace lumora::plans
