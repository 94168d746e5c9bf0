#pragma once

#include <QStringList>

#include "combine/combine.h"

namespace lumora {

/// 显示条件: the conditions as a text. Advanced conditions are left out.
QStringList condition_report(const Combine& combine);

struct ShownVerdicts {
    bool right = true;
    bool wrong = true;
};

/// 条件对错: the same text, with each condition judged against the working set's record `number`. A formula that has
/// no value there is wrong.
QStringList judged_condition_report(const Combine& combine, int number, ShownVerdicts shown);

}  // namespace lumora
