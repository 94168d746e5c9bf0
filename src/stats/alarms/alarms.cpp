#include "stats/alarms/alarms.h"

#include "core/core.h"
#include "formula/formula.h"
#include "platform/program_folder.h"
#include "platform/text.h"
#include "stats/alarms/alarm_files.h"

namespace lumora::stats {
namespace {

constexpr const char* history_file = "save/alarm_calc.xml";

std::optional<std::int32_t> value_of(const talarminfodata& alarm, DrawRef at) {
    const auto formula = Formula::try_compile(alarm.str_zb);
    return formula ? formula->try_value(at) : std::nullopt;
}

}  // namespace

QStringList captions_of(const AlarmList& alarms) {
    QStringList captions;
    for (const talarminfodata& alarm : alarms) captions << alarm.str_caption;
    return captions;
}

void Alarms::load_alarm_set() {
    alarm_set_file = "save/alarm_set_p" + core.game.counts_text() + ".ini";
    alarm_conditions.clear();
    const auto read = [this](const QString& path, DamagedItems& damaged) {
        alarm_conditions.clear();
        // An alarm whose formula line was lost or damaged could never fire, and would be named at every start: it
        // stays in the file that is kept aside.
        int number = 0;
        for (talarminfodata& alarm : read_alarm_set(path, damaged)) {
            ++number;
            if (Formula::try_compile(alarm.str_zb)) {
                alarm_conditions.push_back(std::move(alarm));
            } else {
                const QString caption = shortened(alarm.str_caption, 40);
                damaged.add(caption.isEmpty() ? QString("第%1个警报").arg(number) : "警报“" + caption + "”",
                            alarm.str_zb.isEmpty() ? "没有公式，已跳过" : "公式有误，已跳过");
            }
        }
    };
    core.program_folder.load_keeping_good(alarm_set_file, read,
                                          [this](const QString& path) { write_alarm_set(path, alarm_conditions); });
}

void Alarms::save_alarm_set() const {
    write_alarm_set(core.path(alarm_set_file), alarm_conditions);
}

void Alarms::load_alarm_calc_xml() {
    const auto read = [this](const QString& path) {
        if (auto history = read_alarm_history(path)) alarm_history = std::move(*history);
    };
    if (core.program_folder.load(history_file, read)) return;
    alarm_history = {};
    core.program_folder.make(history_file, new_alarm_calc_xml);
}

void Alarms::save_alarm_calc_xml() const {
    write_alarm_history(core.path(history_file), alarm_history);
}

AlarmOutcome Alarms::compute_alarms() {
    AlarmOutcome outcome;
    if (core.draw_store.isempty() || core.working_set.isempty()) return outcome;

    const History history(core);
    const int oldest = talarm_calc::after(alarm_history.b_cur);
    talarm_calc::Slot& slot = alarm_history.ring[oldest];
    slot.fired.clear();
    for (const talarminfodata& alarm : alarm_conditions) {
        const auto value = value_of(alarm, history.last());
        if (!value) outcome.faulty.push_back(alarm);
        if (value == 1) slot.fired.push_back(alarm);
    }

    outcome.any_fired = !slot.fired.empty();
    if (outcome.any_fired) {
        const std::int32_t draw = history.last().record().id();
        slot.str_qs = draw == PREDICTION_DRAW_ID ? "预测期" : QString::number(draw) + "期";
        alarm_history.b_cur = oldest;
    }
    return outcome;
}

talarminfodata compound_alarm(const AlarmList& parts, AlarmRelation relation, const QString& name) {
    constexpr std::pair<const char*, const char*> operators[] = {{"&", "与"}, {"#", "或"}, {"^", "异或"}};
    const auto [sign, word] = operators[int(relation)];
    return {name.isEmpty() ? "条件复合：" + captions_of(parts).join("、") + "的" + word + "关系复合" : name,
            join(parts, sign, [](const talarminfodata& part) { return '(' + part.str_zb + ')'; })};
}

}  // namespace lumora::stats
