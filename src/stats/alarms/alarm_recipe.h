#pragma once

#include <optional>

#include "stats/alarms/alarms.h"

namespace lumora::stats {

/// The values are stored in parameter texts.
enum class AlarmKind { number, number_group, tail_group, tail_shape, indicator, base_list };

/// What is watched: a run of draws without the subject, a run of draws that repeat it, or how often it came up.
enum class AlarmMeasure { omission, repetition, frequency };

/// The choices that an alarm is made from. Each kind uses only some of them.
struct AlarmRecipe {
    /// Nothing unless `str_param` is a parameter text as `parameter_text` writes it.
    static std::optional<AlarmRecipe> parse(const QString& str_param);
    QString parameter_text() const;

    AlarmKind kind = AlarmKind::number;
    AlarmMeasure measure = AlarmMeasure::omission;
    /// An index into the kind's `alarm_number_items`, `alarm_position_items` or `alarm_style_items`.
    int item = 0;
    int shape = 0;  ///< an index into `alarm_shape_items`
    /// The group's numbers, the tail digits, the indicator's values or the base list's bets.
    QString members;
    QString indicator_name;
    QString indicator_key;
    int draws = 1;
    QString comparison = ">";
    int count = 0;
    bool once_per_draw = false;

    bool operator==(const AlarmRecipe&) const = default;
};

/// "任意码", then the numbers. Parameter texts store the indices, so what lies outside 1..49 follows those.
QStringList alarm_number_items(int number_max);
int alarm_number_item(int number);
QStringList alarm_position_items();
QStringList alarm_shape_items();
QStringList alarm_style_items();

/// Every run of digits in `text`, filled up in front to `width` digits. Throws when there is none.
QStringList base_list_bets(const QString& text, int width);

/// The alarm of a recipe, or for 任意码 one for each number of the game. Throws for choices that make no formula.
AlarmList build_alarms(const AlarmRecipe& recipe, const Core& core);

}  // namespace lumora::stats
