#include "formula/hit_scans.h"

#include <algorithm>

#include "formula/checked.h"

namespace lumora {
namespace {

/// More values than any chart has columns for.
constexpr int max_scanned_values = 1'000'000;

std::int32_t field_value(DrawRef at, ClampedField field) {
    const std::int32_t value = at.field(checked_range(field.field, 0, draw_field_count - 1));
    return std::min(std::max(value, field.low), field.high);
}

auto node_hit(std::int32_t value, std::span<const Formula> nodes) {
    return [=](DrawRef at) {
        return std::ranges::any_of(nodes, [&](const Formula& node) { return node.value(at) == value; });
    };
}

auto field_hit(std::int32_t value, ClampedField field) {
    return [=](DrawRef at) { return field_value(at, field) == value; };
}

/// How many draws a scan covers.
int scan_length(DrawRef at, int stop) {
    return stop >= 1 && stop <= at.recno() ? at.recno() - stop + 1 : at.recno();
}

struct HitSummary {
    int hits = 0;
    int longest_run = 1;
    int longest_gap = 0;
    int closed_misses = 0;  ///< those before the latest hit

    OmissionStats omission_stats() const { return {longest_gap, hits > 0 ? closed_misses / hits : 0}; }
};

HitSummary summarize(DrawRef at, int stop, const auto& is_hit) {
    HitSummary summary;
    int run = 0;
    int gap = 0;
    for (int back = 0, length = scan_length(at, stop); back < length; ++back) {
        if (is_hit(at.earlier(back))) {
            ++summary.hits;
            summary.longest_run = std::max(summary.longest_run, ++run);
            gap = 0;
        } else {
            if (summary.hits > 0) ++summary.closed_misses;
            summary.longest_gap = std::max(summary.longest_gap, ++gap);
            run = 0;
        }
    }
    return summary;
}

int current_omission(DrawRef at, int stop, const auto& is_hit) {
    const int length = scan_length(at, stop);
    int back = 0;
    while (back < length && !is_hit(at.earlier(back))) ++back;
    return back;
}

/// `report(draw, note)` calls `note` with each value that the draw has.
std::vector<int> last_hit_per_value(DrawRef at, std::int32_t low, std::int32_t high, const auto& report) {
    if (low > high) return {};
    int missing = checked_range(std::int64_t(high) - low + 1, 1, max_scanned_values);
    std::vector<int> records(missing, 1);
    for (int number = at.recno(); number > 1 && missing > 0; --number) {
        report(at.history().at(number), [&](std::int32_t value) {
            if (value < low || value > high || records[value - low] != 1) return;
            records[value - low] = number;
            --missing;
        });
    }
    return records;
}

}  // namespace

int count_node_hits(DrawRef at, std::int32_t value, std::span<const Formula> nodes, int stop) {
    return summarize(at, stop, node_hit(value, nodes)).hits;
}

int count_field_hits(DrawRef at, std::int32_t value, ClampedField field, int stop) {
    return summarize(at, stop, field_hit(value, field)).hits;
}

int max_node_hit_run(DrawRef at, std::int32_t value, std::span<const Formula> nodes, int stop) {
    return summarize(at, stop, node_hit(value, nodes)).longest_run;
}

int max_field_hit_run(DrawRef at, std::int32_t value, ClampedField field, int stop) {
    return summarize(at, stop, field_hit(value, field)).longest_run;
}

OmissionStats node_omission_stats(DrawRef at, std::int32_t value, std::span<const Formula> nodes, int stop) {
    return summarize(at, stop, node_hit(value, nodes)).omission_stats();
}

OmissionStats field_omission_stats(DrawRef at, std::int32_t value, ClampedField field, int stop) {
    return summarize(at, stop, field_hit(value, field)).omission_stats();
}

int node_current_omission(DrawRef at, std::int32_t value, std::span<const Formula> nodes, int stop) {
    return current_omission(at, stop, node_hit(value, nodes));
}

int field_current_omission(DrawRef at, std::int32_t value, ClampedField field, int stop) {
    return current_omission(at, stop, field_hit(value, field));
}

std::vector<int> last_node_hit_per_value(DrawRef at, std::span<const Formula> nodes, std::int32_t low,
                                         std::int32_t high) {
    return last_hit_per_value(at, low, high, [&](DrawRef draw, const auto& note) {
        for (const Formula& node : nodes) note(node.value(draw));
    });
}

std::vector<int> last_field_hit_per_value(DrawRef at, ClampedField field) {
    return last_hit_per_value(at, field.low, field.high,
                              [&](DrawRef draw, const auto& note) { note(field_value(draw, field)); });
}

}  // namespace lumora
