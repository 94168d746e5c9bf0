#pragma once

#include <optional>
#include <vector>

#include "indicators/indicators.h"

class QWidget;

// One call for each way of opening the stand-alone dissection window. Each shows it modally, on a copy of what it
// dissects: the working set keeps its draws and its cursor. The window keeps its settings between calls.
namespace lumora {

/// The lowest and the highest value that the views provide for. When left out they are those of the series; if these
/// are equal, the range is as wide as a draw has main numbers.
using DissectedRange = std::optional<std::pair<int, int>>;

struct FormulaToDissect {
    QString formula;
    /// Names the series in the status line, and the conditions and indicators that are made of it.
    QString name;
    /// The window's caption; the name when empty.
    QString caption;
    DissectedRange range;
    /// Thrown as an `Error` when the formula does not compile.
    QString compile_failure = "公式有误";
    /// When false, the signal chart's 过滤设置 is disabled for this showing.
    bool offer_filter = true;
};

/// Dissects a formula over the working set, and lets the user turn it into a condition. Throws where the formula
/// fails at a draw. Afterwards the formula variable `test` reads the values.
void dissect_formula(Indicators& indicators, QWidget* parent, const FormulaToDissect& request);

/// Dissects one ready value for each draw of the working set. Afterwards the formula variable `test` reads them.
void dissect_series(Indicators& indicators, QWidget* parent, const QString& caption, std::vector<std::int32_t> values,
                    DissectedRange range = {});

/// Dissects one value for each of the caller's own rows. A row is laid out like a draw of the working set; -1 in
/// field 1 says that it has no numbers. The draw numbers may come in any order, and may repeat.
void dissect_rows(Indicators& indicators, QWidget* parent, const QString& caption, std::vector<draw_record> rows,
                  std::vector<std::int32_t> values, DissectedRange range = {});

}  // namespace lumora
