#pragma once

#include <QStringList>

#include "combine/combine.h"

// How many of all the bets of the game each condition removes on its own. The pool and the bankers play no part.
namespace lumora {

/// 滤除详单: the lines of the report. Advanced conditions are left out.
QStringList removal_report(Combine& combine);
/// 按滤除注数排序: reorders the custom conditions; those that remove equally many keep their order.
void sort_by_removed(Combine& combine, bool descending);

}  // namespace lumora
