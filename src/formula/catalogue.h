#pragma once

#include <QString>
#include <cstdint>
#include <functional>
#include <optional>

#include "core/lottery_type.h"
#include "formula/draw_ref.h"
#include "formula/quick_formula.h"

// The system indicators by key. Not every key that has a description has a value, nor the other way round.
namespace lumora {

/// The description of an indicator.
struct tsetaccostr {
    QString key;
    QString caption;
    std::int32_t min = 0;
    std::int32_t max = 0;

    bool operator==(const tsetaccostr&) const = default;
};

/// Nothing for a key without a description.
std::optional<tsetaccostr> indicator_describe(const QString& key, const Game& game, const tcpstyle& type);

/// The value of a key that the catalogue cannot evaluate.
inline constexpr std::int32_t unknown_indicator_value = -999;

using IndicatorEvaluator = std::function<std::int32_t(DrawRef at)>;

/// Looks a key up once, for any number of draws. A composite key ("c_fq_0_3_2") with a bad parameter throws.
IndicatorEvaluator indicator_evaluator(QStringView key, QuickNesting nesting = {});

/// The same for a single draw.
std::int32_t indicator_value(const QString& key, DrawRef at);

}  // namespace lumora
