#pragma once

#include <optional>

#include "stats/alarms/alarms.h"

namespace lumora {
class DamagedItems;
}

// The files of the alarms. The readers throw for a damaged file.
namespace lumora::stats {

/// Keeps every alarm that it can read, and notes the others.
AlarmList read_alarm_set(const QString& path, DamagedItems& damaged);
/// For a file that the user chose: one that holds any alarm that cannot be read throws whole.
AlarmList read_alarm_set(const QString& path);
/// Whatever else an existing file holds stays in it.
void write_alarm_set(const QString& path, const AlarmList& alarms);

/// Nothing for a file without any slot.
std::optional<talarm_calc> read_alarm_history(const QString& path);
void write_alarm_history(const QString& path, const talarm_calc& history);
/// Writes an empty ring.
void new_alarm_calc_xml(const QString& path);

}  // namespace lumora::stats
