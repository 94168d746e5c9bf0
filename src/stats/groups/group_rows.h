#pragma once

#include "stats/groups/group_query.h"

namespace lumora::stats {

/// The groups of a query as the rows of a table that can be sorted and searched.
///
/// The rows are some listed groups, then a bulk of all the unlisted ones in their own order, then more listed groups.
/// Since undrawn groups are alike, sorting has to list only drawn ones.
class GroupRows {
public:
    /// A table with more rows counts as long.
    static constexpr int short_table_rows = 1000;

    explicit GroupRows(GroupQuery query = {});

    std::int64_t count() const { return std::ssize(head_) + bulk_count_ + std::ssize(tail_); }
    QString text(std::int64_t row, int column) const { return query_.text(group_at(row), column); }

    /// In a long table, equal rows come in the order of their groups.
    void sort(int column, bool descending);
    /// Cuts the table to the row of a group; false when it has no such row.
    bool keep_only(const QString& group_text);

private:
    std::int64_t group_at(std::int64_t row) const;
    void list_only(std::vector<std::int64_t> groups);
    void list_none();
    void sort_short(int column, bool descending);
    void sort_long(int column, bool descending);

    GroupQuery query_;
    std::vector<std::int64_t> head_;
    std::vector<std::int64_t> tail_;
    /// For each listed group in ascending order, how many groups of the bulk lie before it.
    std::vector<std::int64_t> bulk_before_listed_;
    std::int64_t bulk_count_ = 0;
    bool bulk_reversed_ = false;
};

}  // namespace lumora::stats
