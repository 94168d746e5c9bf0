#pragma once

#include <QString>
#include <optional>
#include <variant>
#include <vector>

#include "formula/formula_fault.h"

// The text rules that the integer and the real-number language share.
namespace lumora {

inline constexpr int max_call_arguments = 2005;

/// Counts the characters that compiling looks at, so that no text can keep the compiler busy for long.
class ScanBudget {
public:
    /// False once the budget is used up.
    bool spend(qsizetype characters) { return (left_ -= characters) >= 0; }

private:
    qsizetype left_ = 40'000'000;
};

/// Replaces each macro, 'name{body}, and each 'name by (body). A fault for a malformed macro or endless growth.
std::variant<QString, FormulaFault> expandmacros(QString text, ScanBudget& budget);

/// The first ")" without its "(", else the first "(" without its ")". A text that compiles has none.
std::optional<FormulaFault> find_unpaired_parenthesis(QStringView text);

/// Why a text that holds no operator is neither a number, a name, a group nor a call; the position counts in it.
FormulaFault fault_of_operand(QStringView text);

/// A short quotation of a piece of a formula.
QString quoted(QStringView text);

/// Whether the text ends with ")" and holds just one outermost pair of parentheses.
bool ends_with_only_group(QStringView text);

/// Only digits, "." and "-": such a text is a literal, even a malformed one like "3-2".
bool isnumber(QStringView text);
bool isidentifier(QStringView text);

/// Cuts at the commas outside parentheses. Too many arguments throw the range error.
std::vector<QStringView> split_arguments(QStringView text);

/// Where the operator stands that is applied last: the shallowest, then the loosest, then the rightmost.
std::optional<qsizetype> find_root_operator(QStringView text);

}  // namespace lumora
