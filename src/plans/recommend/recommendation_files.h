#pragma once

#include <QRandomGenerator>
#include <array>

#include "plans/recommend/seed_search.h"

namespace lumora::plans {

inline constexpr int recommendation_scheme_count = 20;
using RecommendationSchemeSet = std::array<recommendation_scheme, recommendation_scheme_count>;

/// Scheme files (.dz, .fs): 20 records of two little-endian integers. The reader throws on a short file.
RecommendationSchemeSet read_recommendation_schemes(const QString& path);
void write_recommendation_schemes(const QString& path, const RecommendationSchemeSet& schemes);

/// Condition files (.dyt): records of 32 bytes. The reader throws on a partial record, and on more than 20.
std::vector<recommendation_condition> read_recommendation_conditions(const QString& path);
void write_recommendation_conditions(const QString& path, std::span<const recommendation_condition> conditions);

/// The smart recommendation's (zntj) schemes for the current lottery type.
struct RecommendationSchemes {
    /// A missing file is first made, with random seed rows of 1..`seed_count`.
    void zntj_load_schemes(Core& core, std::int32_t seed_count, QRandomGenerator& random);
    void zntj_save_schemes(const Core& core) const;

    RecommendationSchemeSet single;
    RecommendationSchemeSet multiple;
};

}  // namespace lumora::plans
