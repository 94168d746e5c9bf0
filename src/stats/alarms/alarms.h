#pragma once

#include <QString>
#include <QStringList>
#include <array>
#include <vector>

namespace lumora {
struct Core;
}

namespace lumora::stats {

/// An alarm condition. It fires when its formula yields 1 at the last draw.
struct talarminfodata {
    QString str_caption;
    QString str_zb;             ///< the formula
    QString str_param;          ///< the builder's choices; empty for a compound, which cannot be modified
    bool bln_addition = false;  ///< only stored

    bool operator==(const talarminfodata&) const = default;
};
using AlarmList = std::vector<talarminfodata>;

QStringList captions_of(const AlarmList& alarms);

inline constexpr int alarm_slot_count = 10;

/// The ring of the last evaluations (calc) in which something fired.
struct talarm_calc {
    struct Slot {
        QString str_qs;  ///< names the evaluated draw
        AlarmList fired;

        bool operator==(const Slot&) const = default;
    };

    static int after(int slot) { return (slot + 1) % alarm_slot_count; }
    static int before(int slot) { return (slot + alarm_slot_count - 1) % alarm_slot_count; }

    std::array<Slot, alarm_slot_count> ring;
    int b_cur = 0;  ///< the newest slot; the one after it is the oldest

    bool operator==(const talarm_calc&) const = default;
};

struct AlarmOutcome {
    bool any_fired = false;
    AlarmList faulty;  ///< those that did not compile or could not be evaluated
};

/// The user's alarm conditions for the current position counts, and what they have reported.
struct Alarms {
    explicit Alarms(Core& shared) : core(shared) {}

    /// The list that goes with the current position counts.
    void load_alarm_set();
    void save_alarm_set() const;

    void load_alarm_calc_xml();
    void save_alarm_calc_xml() const;

    /// Evaluates every condition at the last draw into the oldest slot, which becomes the newest if one fired.
    /// Without draws nothing happens.
    AlarmOutcome compute_alarms();

    Core& core;
    AlarmList alarm_conditions;
    talarm_calc alarm_history;
    QString alarm_set_file;  ///< where the list was loaded from
};

enum class AlarmRelation { all, any, exclusive };

/// One alarm that joins the formulas of `parts`. An empty `name` gives one made of their captions.
talarminfodata compound_alarm(const AlarmList& parts, AlarmRelation relation, const QString& name);

}  // namespace lumora::stats
