#include "stats/groups/group_rows.h"

#include <algorithm>

namespace lumora::stats {

GroupRows::GroupRows(GroupQuery query) : query_(std::move(query)) {
    list_none();
}

std::int64_t GroupRows::group_at(std::int64_t row) const {
    if (row < std::ssize(head_)) return head_[row];
    row -= std::ssize(head_);
    if (row >= bulk_count_) return tail_[row - bulk_count_];
    if (bulk_reversed_) row = bulk_count_ - 1 - row;
    return row + (std::ranges::upper_bound(bulk_before_listed_, row) - bulk_before_listed_.begin());
}

void GroupRows::list_none() {
    head_.clear();
    tail_.clear();
    bulk_before_listed_.clear();
    bulk_count_ = query_.group_count();
    bulk_reversed_ = false;
}

void GroupRows::list_only(std::vector<std::int64_t> groups) {
    list_none();
    head_ = std::move(groups);
    bulk_count_ = 0;
}

void GroupRows::sort(int column, bool descending) {
    count() > short_table_rows ? sort_long(column, descending) : sort_short(column, descending);
}

// An exchange sort, for the order in which it leaves equal rows.
void GroupRows::sort_short(int column, bool descending) {
    std::vector<std::int64_t> groups;
    std::vector<std::int64_t> keys;
    for (std::int64_t row = 0; row < count(); ++row) {
        groups.push_back(group_at(row));
        keys.push_back(query_.key(groups.back(), column) * (descending ? -1 : 1));
    }
    for (std::size_t row = 0; row < groups.size(); ++row) {
        for (std::size_t later = row + 1; later < groups.size(); ++later) {
            if (keys[row] <= keys[later]) continue;
            std::swap(keys[row], keys[later]);
            std::swap(groups[row], groups[later]);
        }
    }
    list_only(std::move(groups));
}

void GroupRows::sort_long(int column, bool descending) {
    list_none();
    if (column <= GroupQuery::group_column) {
        bulk_reversed_ = descending;
        return;
    }

    std::vector<std::pair<std::int64_t, std::int64_t>> listed;  // the key's distance from the bulk's, and the group
    for (const std::int64_t group : query_.drawn_groups()) {
        const std::int64_t distance = query_.key(group, column) - query_.undrawn_key(column);
        if (distance != 0) listed.emplace_back(descending ? -distance : distance, group);
    }
    std::ranges::sort(listed);
    for (const auto& [distance, group] : listed) {
        (distance < 0 ? head_ : tail_).push_back(group);
        bulk_before_listed_.push_back(group);
    }
    std::ranges::sort(bulk_before_listed_);
    for (std::int64_t listed_before = 0; std::int64_t & group : bulk_before_listed_) group -= listed_before++;
    bulk_count_ -= std::ssize(listed);
}

bool GroupRows::keep_only(const QString& group_text) {
    const auto group = query_.find(group_text);
    if (!group || (count() == 1 && group_at(0) != *group)) return false;
    list_only({*group});
    return true;
}

}  // namespace lumora::stats
