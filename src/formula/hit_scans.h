#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "formula/draw_ref.h"
#include "formula/formula.h"

// The statistics under a trend chart's column. Each scan walks back from `at` to record `stop`, both included, or to
// the first draw if it never meets `stop`. A draw is a hit when one of the formulas ("nodes"), or the field, has the
// value there.
namespace lumora {

/// A field of the draws whose values below `low` count as `low`, and those above `high` as `high`.
struct ClampedField {
    int field = 0;
    std::int32_t low = 0;
    std::int32_t high = 0;
};

int count_node_hits(DrawRef at, std::int32_t value, std::span<const Formula> nodes, int stop);
int count_field_hits(DrawRef at, std::int32_t value, ClampedField field, int stop);

/// The longest run of hits, but at least 1.
int max_node_hit_run(DrawRef at, std::int32_t value, std::span<const Formula> nodes, int stop);
int max_field_hit_run(DrawRef at, std::int32_t value, ClampedField field, int stop);

struct OmissionStats {
    int max = 0;      ///< the longest run of misses
    int average = 0;  ///< the misses before the latest hit, per hit

    bool operator==(const OmissionStats&) const = default;
};

OmissionStats node_omission_stats(DrawRef at, std::int32_t value, std::span<const Formula> nodes, int stop);
OmissionStats field_omission_stats(DrawRef at, std::int32_t value, ClampedField field, int stop);

/// The misses since the latest hit.
int node_current_omission(DrawRef at, std::int32_t value, std::span<const Formula> nodes, int stop);
int field_current_omission(DrawRef at, std::int32_t value, ClampedField field, int stop);

/// For each value low..high, at index value - low: the record number of its latest hit up to `at`, or else 1.
std::vector<int> last_node_hit_per_value(DrawRef at, std::span<const Formula> nodes, std::int32_t low,
                                         std::int32_t high);
std::vector<int> last_field_hit_per_value(DrawRef at, ClampedField field);

}  // namespace lumora
