#pragma once

#include <QString>

namespace lumora {

/// Why a text is no formula: where compiling it stopped, and what it found there.
struct FormulaFault {
    QString reason;
    /// The character, counted from 0, at which compiling stopped; -1 where no one character is to blame.
    qsizetype position = -1;
    /// Whether `position` counts in the text after its macros were expanded.
    bool after_macros = false;

    /// The reason with its place, such as "“(”没有配对的“)”（第4个字符）".
    QString text() const;

    bool operator==(const FormulaFault&) const = default;
};

/// A message about a formula that does not compile, which stays as it stands, followed by the reason.
QString with_fault(const QString& message, const FormulaFault& fault);

}  // namespace lumora
