#pragma once

#include <QStringList>
#include <vector>

#include "combine/combine.h"

namespace lumora {

/// A combined formula with more lines would have too many arguments to compile.
inline constexpr int max_advanced_lines = 2000;

/// One line of an advanced condition: its text, which ends in ";", and a formula that is 0 where the line fails.
struct AdvancedRow {
    QString text;
    QString formula;

    bool operator==(const AdvancedRow&) const = default;
};

/// What an advanced dialog edits: lines that must hold, but for a local tolerance.
struct AdvancedCondition {
    std::vector<AdvancedRow> rows;
    bool tolerant = false;
    QString from = "0";
    QString to = "0";

    /// The two texts that the page keeps; both are empty without rows.
    QString condition_text() const;
    QString condition_formula() const;
    /// The way back. Without a tolerance in the text, `from` and `to` stay as they are.
    void parse(const QString& text, const QString& formula);

    /// The lines of an .fsf file.
    QStringList file_lines() const;
    /// Throws when the lines are not those of an .fsf file.
    static AdvancedCondition of_file(const QStringList& lines);
};

/// Makes a row of `combine.tfuncpart` for each line of database/funcpart.fp. A missing file is reported.
void build_advanced_rows(Combine& combine);

}  // namespace lumora
