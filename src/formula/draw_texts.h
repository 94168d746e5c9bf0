#pragma once

#include <QString>

#include "formula/draw_ref.h"

// Texts that describe the main numbers of a draw.
namespace lumora {

/// The runs that rise by one from position to position: "03,04,05 | 09,10".
QString consecutive_runs_text(DrawRef at);

/// The numbers next to one of the previous draw, ascending: "04,11,". The first draw is compared with itself.
QString neighbour_numbers_text(DrawRef at);

/// The numbers that share a last digit: "05,15,25 | 02,12".
QString same_tail_groups_text(DrawRef at);

/// The odd ("js"), prime ("zs") or big ("ds") numbers: "3,11". Empty for any other kind.
QString draw_numbers_of_kind_text(DrawRef at, const QString& kind);

}  // namespace lumora
