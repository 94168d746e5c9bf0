#pragma once

#include <optional>
#include <vector>

#include "combine/combine.h"
#include "formula/formula.h"

namespace lumora {

/// The allowed values of a condition, made quick to ask.
class AllowedValues {
public:
    explicit AllowedValues(std::vector<std::int32_t> values);

    bool contains(std::int32_t value) const;

private:
    std::vector<std::uint8_t> small_;  ///< by value, from 0
    std::vector<std::int32_t> others_;
};

/// Conditions made ready to judge the `Candidate`s of one history, on any number of threads. They are numbered from 0
/// in the order in which they were added.
class CompiledConditions {
public:
    /// `history` must outlive this. An error names the candidate's numbers of `area`.
    explicit CompiledConditions(const History& history, IndicatorArea area = IndicatorArea::main)
        : history_(history), area_(area) {}

    /// Each of these throws the message for the first formula that does not compile.
    void add_common(const std::vector<tselfzbnode>& conditions);
    void add_custom(const std::vector<tselfzbnode>& conditions);
    void add_advanced(const std::vector<tfuncpart_data>& rows);
    void add_number_groups(const std::vector<tselfcondnode>& groups);
    void add_tail_groups(const std::vector<tselfcondnode>& groups);

    int count() const { return int(tests_.size()); }
    /// Whether a candidate meets one condition. An error of its formula is thrown under the condition's name.
    bool test_candidate(int index, DrawRef candidate) const;
    /// Whether it meets all of them, within the tolerance.
    bool passes(DrawRef candidate, const TotalTolerance& tolerance) const;

private:
    using HitCounter = int (tselfcondnode::*)(std::span<const std::int32_t>) const;

    struct Test {
        QString name;
        bool tolerant = false;
        AllowedValues values;
        bool inverted = false;  ///< `values` are those that fail
        std::optional<Formula> formula;
        /// For a group in which every number adds its own hits: those hits, by number.
        std::vector<std::uint8_t> hits_by_number;
        tselfcondnode group;
        HitCounter count_hits = nullptr;
    };

    void add_formulas(const std::vector<tselfzbnode>& conditions, const QString& name, const QString& failure);
    void add_groups(const std::vector<tselfcondnode>& groups, HitCounter count_hits);
    Formula compile(const QString& text, const QString& failure) const;
    static std::int32_t value_of(const Test& test, DrawRef candidate);

    const History& history_;
    IndicatorArea area_;
    std::vector<Test> tests_;
};

/// Rebuilds `common_indicator_conditions` from the ticked rows of the grid.
void collect_common_conditions(Combine& combine);
/// The conditions on the main numbers: common indicators, custom conditions, number groups, tail groups, advanced rows.
CompiledConditions compile_conditions(Combine& combine, const History& history);

}  // namespace lumora
