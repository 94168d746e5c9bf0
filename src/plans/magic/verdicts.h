#pragma once

#include <QString>
#include <vector>

namespace lumora::plans {

/// Whether a prediction was right, draw by draw.
struct Verdicts {
    std::vector<bool> right;

    /// In percent, rounded to one decimal; 0 without draws.
    double accuracy() const;
    /// "66.7%"; empty without draws.
    QString accuracy_text() const;
    int longest_run(bool of_right) const;
    int final_wrong_run() const;
    /// Adds 1 to the count of every draw that is wrong.
    void count_wrong(std::vector<int>& wrong_per_draw) const;
};

}  // namespace lumora::plans
