#pragma once

#include <QStringList>
#include <array>
#include <optional>
#include <vector>

#include "core/core.h"
#include "formula/formula.h"

// What came after the draws that look like a given one.
namespace lumora::stats {

/// Describes draws by their numbers and by the last digit of their draw number.
struct DrawPattern {
    /// The number wanted at each position; nothing for any.
    std::array<std::optional<int>, max_positions> position_values;
    /// The wanted numbers may stand at any main position.
    bool any_position = false;
    std::optional<int> draw_tail;

    bool accepts_tail(const draw_record& draw) const { return !draw_tail || draw.id() % 10 == *draw_tail; }
};

struct RelationIndicator {
    Formula formula;
    /// When empty, the indicator only adds its column.
    std::vector<std::int32_t> wanted_values;
};

/// A draw with the values of the indicators that take part.
struct RelatedDraw {
    draw_record draw;
    std::vector<std::int32_t> values;
};

/// The matching draws (本期系列) beside the draws that followed them (下期系列), as the two halves of a table.
class Relation {
public:
    Relation() = default;
    /// Throws where an indicator fails at a draw that is looked at.
    Relation(const Core& core, const DrawPattern& pattern, std::vector<RelationIndicator> indicators);

    const QStringList& headings() const { return headings_; }
    int row_count() const { return int(matches_.size()); }
    int half_width() const { return int(headings_.size()) / 2; }
    /// Empty in the right half of the newest draw.
    QString text(int row, int column) const;
    QString summary() const;

    struct Series {
        std::vector<draw_record> draws;
        std::vector<std::int32_t> values;
    };
    /// The values of a column, with the draws of its half.
    Series series(int column) const;

    /// A line for each following draw: its draw number and its main numbers.
    QStringList export_lines() const;

private:
    const std::vector<RelatedDraw>& half_of(int column) const { return column < half_width() ? matches_ : followers_; }
    std::int32_t value_of(const RelatedDraw& entry, int column) const;

    int main_count_ = 0;
    int number_count_ = 0;  ///< main and special
    QStringList headings_;
    std::vector<RelatedDraw> matches_;
    std::vector<RelatedDraw> followers_;
};

/// Asks how often each number came near the draws of a pattern (关联统计).
struct AssociationQuery {
    DrawPattern pattern;
    std::int32_t first_draw = 0;  ///< draw numbers, both included
    std::int32_t last_draw = 0;
    int distance = 1;    ///< from a matching draw to the first one counted
    int draw_count = 1;  ///< how many are counted from there
    bool by_count = false;
};

/// The three lines of the answer; nothing when the last draw is not in the working set.
std::optional<QStringList> association_report(const Core& core, const AssociationQuery& query);

}  // namespace lumora::stats
