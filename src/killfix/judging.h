#pragma once

#include <optional>

#include "core/core.h"
#include "formula/draw_ref.h"
#include "formula/formula_fault.h"
#include "killfix/scheme_kind.h"

namespace lumora::killfix {

/// The record number of a real draw; any other draw number throws.
int record_of_draw(const Core& core, std::int32_t id);

/// Says, for a run of draws, which formula values were right. It keeps no reference to the draws.
class Judging {
public:
    /// Over the record numbers first..last, which become the indices 0, 1, ... Throws for a faulty indicator.
    Judging(const Subject& subject, const History& history, int first, int last);

    int draw_count() const { return int(drawn_.size()); }
    bool is_banker() const { return is_banker_; }

    /// What a formula's result stands for. In a group style it picks a base number; -1 when there is no such entry.
    std::int32_t meaning(std::int32_t result) const {
        if (bases_.empty()) return result;
        return result >= 1 && result <= std::ssize(bases_) ? bases_[result - 1] : -1;
    }

    /// What values are compared with: numbers, last digits, the base number or the indicator's value.
    std::span<const std::int32_t> drawn(int index) const { return {drawn_[index].values.data(), drawn_[index].count}; }

    bool is_drawn(int index, std::int32_t value) const {
        bool found = false;
        for (const std::int32_t one : drawn(index)) found |= one == value;
        return found;
    }

    bool is_right(int index, std::int32_t result) const { return is_drawn(index, meaning(result)) == is_banker_; }

private:
    struct Drawn {
        std::array<std::int32_t, max_positions> values{};
        std::size_t count = 0;

        void add(std::int32_t value) { values[count++] = value; }
    };

    static Drawn drawn_at(const Subject& subject, DrawRef at);

    bool is_banker_;
    std::span<const std::int32_t> bases_;
    std::vector<Drawn> drawn_;
};

/// The results of one formula of a scheme, quick or compiled, over a run of draws.
struct FormulaResults {
    /// Over the record numbers first..last. Never throws: where the formula fails, its result is 1.
    FormulaResults(const QString& text, const History& history, int first, int last);

    std::vector<std::int32_t> values;
    bool compiles = true;               ///< a quick formula always does
    std::optional<int> last_failure;    ///< as an index of `values`
    QString error_text;                 ///< empty for a text that does not compile
    std::optional<FormulaFault> fault;  ///< why a plain formula does not compile
};

}  // namespace lumora::killfix
