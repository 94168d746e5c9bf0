#pragma once

#include "combine/combine.h"
#include "combine/special/special_conditions.h"

// The condition files of the special numbers, *.lzh for the blue number and *.fzh for the second zone: one record for
// each standard condition and for the total tolerance, then the custom conditions. A .fzh file starts with the pool
// and the bankers.
namespace lumora {

/// Empties a page's conditions, the custom ones included. The second zone's pool gets every number, and no banker.
void reset_special_conditions(Combine& combine, SpecialConditions& conditions);

/// A caption is cut to the 200 bytes of its field. Throws, and writes nothing, when the bound of a mean is no number.
void save_special_conditions(const Combine& combine, const SpecialConditions& conditions, const QString& path);

/// Resets the page and sets what the file has ticked. A damaged file throws and changes nothing.
void load_special_conditions(Combine& combine, SpecialConditions& conditions, const QString& path);

}  // namespace lumora
