#pragma once

#include "killfix/analysis.h"
#include "killfix/scheme_set.h"

namespace lumora::killfix {

/// Several schemes of one kind side by side, with the union of their lists. Rows count from 0.
/// List number `scheme_count()` is the union.
class Synthesis {
public:
    struct Request {
        Subject subject;
        std::vector<int> chosen_schemes;  ///< from 1
        int formula_count = 0;
        ListDisplay display = ListDisplay::regular;
        /// Record numbers; the one after the last real draw is the prediction row.
        int first = 0;
        int last = 0;
    };

    /// Throws for a faulty formula or indicator.
    Synthesis(const Core& core, const SchemeSet& schemes, Request request);

    int row_count() const { return request_.last - request_.first + 1; }
    int scheme_count() const { return int(request_.chosen_schemes.size()); }
    bool is_prediction(int row) const { return row == judging_.draw_count(); }

    QString row_caption(int row) const;
    /// The drawn values that the lists are compared with; empty in the prediction row.
    QString drawn_text(int row) const;
    bool is_drawn(int row, std::int32_t value) const { return !is_prediction(row) && judging_.is_drawn(row, value); }

    /// "方案3", or "方案组合".
    QString list_caption(int list) const;
    std::vector<std::int32_t> values(int row, int list) const;
    QString token(std::int32_t value) const;
    QString list_text(int row, int list) const;
    /// A scheme's values count only within the range of the kind.
    int value_count(int row, int list) const;
    /// How many drawn values the list holds; "未知" in the prediction row.
    QString hits_text(int row, int list) const;

private:
    ValueRange range() const;

    Request request_;
    Game game_;
    Judging judging_;
    std::vector<std::int32_t> draw_ids_;
    std::vector<std::vector<FormulaResults>> results_;  ///< by scheme and formula
};

}  // namespace lumora::killfix
