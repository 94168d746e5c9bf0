#pragma once

#include "combine/combine.h"
#include "combine/filter/filter_run.h"

class QWidget;

namespace lumora {

enum class RunKind { filter, analysis };

/// What comes before every run over the candidates: warns of a ticked indicator without values, and clears the
/// prediction row.
void prepare_run(Combine& combine, QWidget* parent, RunKind kind);
/// Runs the filter behind the busy window, and makes its result the bet list.
void filter_into_bet_list(Combine& combine, QWidget* parent, const FilterRequest& request);

}  // namespace lumora
