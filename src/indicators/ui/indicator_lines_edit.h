#pragma once

#include <functional>
#include <vector>

#include "indicators/indicators.h"
#include "widgets/controls.h"

namespace lumora {

/// A text of indicators to work on, one on each line.
class IndicatorLinesEdit : public Memo {
public:
    IndicatorLinesEdit(const QString& name, const Indicators& indicators);

    QStringList lines() const;
    void append_lines(const QStringList& more);
    /// Asks for groups of the collection, and appends their indicators.
    void append_groups();
    /// Asks for a file, and appends its lines.
    void append_file();

    /// Deletes the blank lines, and returns the indicators of the others.
    std::vector<IndicatorEntry> tidied_indicators();

private:
    const Indicators& indicators_;
};

/// Asks for a condition text file and reads it; no lines after 取消.
QStringList load_condition_lines(QWidget* parent);
/// Asks for a condition text file and writes it.
void save_condition_lines(QWidget* parent, const QStringList& lines);

/// Makes the hint of a list say how many lines it has.
void hint_line_count(QWidget* list, std::function<qsizetype()> count);

}  // namespace lumora
