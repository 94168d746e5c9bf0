#include "combine/special/special_condition_file.h"

#include <QDir>
#include <QLocale>
#include <QtEndian>
#include <cmath>

#include "platform/code_page.h"
#include "platform/error.h"
#include "platform/files.h"

namespace lumora {
namespace {

using Kind = StandardRule::Kind;

constexpr int record_size = 8643;
constexpr int text_room = 200;
constexpr int element_count = 49;

/// Where the fields of a record start.
enum Field {
    formula_piece = 0,
    caption_text = 201,
    continues_flag = 402,
    custom_record_count = 407,
    selected_flag = 411,
    elements = 419,
    allowed_values = 615,
    value_count = 8619,
    lower_bound = 8623,
    upper_bound = 8631,
    tolerant_flag = 8639,
};

/// Thrown for whatever no condition file can hold.
struct Damaged {};

int checked(int value, int low, int high) {
    if (value < low || value > high) throw Damaged();
    return value;
}

struct condition_file_record {
    QByteArray bytes = QByteArray(record_size, '\0');

    template <typename Number = std::int32_t>
    Number get(Field field, int index = 0) const {
        return qFromLittleEndian<Number>(bytes.constData() + field + index * sizeof(Number));
    }
    template <typename Number>
    void set(Field field, Number value, int index = 0) {
        qToLittleEndian(value, bytes.data() + field + index * sizeof(Number));
    }

    bool flag(Field field) const { return get(field) != 0; }
    void set_flag(Field field, bool on) { set(field, on ? -1 : 0); }

    QByteArray text(Field field) const { return bytes.mid(field, qstrnlen(bytes.constData() + field, text_room)); }
    void set_text(Field field, const QByteArray& text) { bytes.replace(field, text.size(), text); }

    std::vector<std::int32_t> values() const {
        std::vector<std::int32_t> values(checked(get(value_count), 0, max_condition_values));
        for (int i = 0; i < std::ssize(values); ++i) values[i] = get(allowed_values, i);
        return values;
    }
    void set_values(const std::vector<std::int32_t>& values) {
        check_value_count(std::ssize(values));
        set(value_count, std::int32_t(values.size()));
        for (int i = 0; i < std::ssize(values); ++i) set(allowed_values, values[i], i);
    }
};

using Record = condition_file_record;

Record record_of(const NumberFlags& flags) {
    Record record;
    for (int number = 1; number <= element_count; ++number)
        record.set(elements, flags.contains(number) ? number : 0, number - 1);
    return record;
}

Record record_of(const StandardCondition& condition, Kind kind) {
    Record record;
    if (!condition.selected) return record;
    record.set_flag(selected_flag, true);
    record.set_flag(tolerant_flag, condition.tolerant);
    if (kind == Kind::either) record.set(elements, condition.chosen_class);
    if (kind == Kind::values) record.set_values(condition.values);
    if (kind == Kind::mean) {
        const auto [from, to] = condition.bounds();
        record.set(lower_bound, from);
        record.set(upper_bound, to);
    }
    return record;
}

Record record_of(const TotalTolerance& tolerance) {
    Record record;
    record.set_flag(selected_flag, tolerance.limited);
    record.set(elements, tolerance.from, 0);
    record.set(elements, tolerance.to, 1);
    return record;
}

std::vector<Record> records_of(const tselfzb& conditions) {
    std::vector<Record> records;
    for (const tselfzbnode& condition : conditions) {
        QByteArray rest = encode_936(condition.formula);
        do {
            records.emplace_back().set_text(formula_piece, rest.left(text_room));
            rest.remove(0, text_room);
            records.back().bytes[continues_flag] = !rest.isEmpty();
        } while (!rest.isEmpty());
        records.back().set_text(caption_text, encode_936(cut_to_bytes(condition.caption, text_room)));
        records.back().set_values(condition.values);
        records.back().set_flag(tolerant_flag, condition.tolerant);
    }
    const auto count = std::int32_t(records.size());
    if (records.empty()) records.emplace_back();
    records.front().set(custom_record_count, count);
    return records;
}

class RecordReader {
public:
    explicit RecordReader(QByteArray file) : file_(std::move(file)) {}

    Record peek() const {
        if (file_.size() - position_ < record_size) throw Damaged();
        return {file_.mid(position_, record_size)};
    }
    Record next() {
        Record record = peek();
        position_ += record_size;
        return record;
    }

private:
    QByteArray file_;
    qsizetype position_ = 0;
};

/// Everything that a file sets. What it does not speak of stays as a reset leaves it.
struct LoadedConditions {
    SpecialConditions conditions;
    NumberFlags pool;
    NumberFlags bankers;
    std::vector<tselfzbnode> custom;
};

void read_numbers(RecordReader& reader, const Game& game, LoadedConditions& loaded) {
    const Record pool = reader.next();
    const Record bankers = reader.next();
    for (int number = std::max(game.extra_min, 1); number <= std::min(game.extra_max, element_count); ++number) {
        loaded.pool.set(number, pool.get(elements, number - 1) != 0);
        loaded.bankers.set(number, bankers.get(elements, number - 1) == number);
    }
    checked(loaded.bankers.count(), 0, std::max(game.playway_extra_count, 2));
}

QString bound_text(double bound) {
    if (!std::isfinite(bound)) throw Damaged();
    return QString::number(bound, 'f', QLocale::FloatingPointShortest);
}

void read_standard(const Record& record, Kind kind, StandardCondition& condition) {
    if (!record.flag(selected_flag)) return;
    condition.selected = true;
    condition.tolerant = record.flag(tolerant_flag);
    if (kind == Kind::either) condition.chosen_class = checked(record.get(elements), 0, 1);
    if (kind == Kind::values) condition.values = record.values();
    if (kind == Kind::mean) {
        condition.from = bound_text(record.get<double>(lower_bound));
        condition.to = bound_text(record.get<double>(upper_bound));
    }
}

void read_tolerance(const Record& record, TotalTolerance& tolerance) {
    if (!record.flag(selected_flag)) return;
    tolerance = {true, checked(record.get(elements, 0), 0, max_total_tolerance),
                 checked(record.get(elements, 1), 0, max_total_tolerance)};
}

QString text_of(QByteArrayView bytes) {
    try {
        return decode_936_exactly(bytes);
    } catch (const Error&) {
        throw Damaged();
    }
}

std::vector<tselfzbnode> read_custom(RecordReader& reader) {
    std::vector<tselfzbnode> conditions;
    QByteArray formula;  // a cut can fall inside a character, so the pieces are joined before they are decoded
    for (int left = checked(reader.peek().get(custom_record_count), 0, std::numeric_limits<int>::max()); left > 0;
         --left) {
        const Record record = reader.next();
        formula += record.text(formula_piece);
        if (record.bytes[continues_flag] != '\0') continue;
        conditions.push_back({text_of(record.text(caption_text)), text_of(std::exchange(formula, {})),
                              record.flag(tolerant_flag), record.values()});
    }
    if (!formula.isEmpty() || std::ssize(conditions) > max_formula_conditions) throw Damaged();
    return conditions;
}

LoadedConditions read_file(const QString& path, const SpecialConditions& present, const Game& game) try {
    RecordReader reader(read_bytes(path));
    LoadedConditions loaded{present, NumberFlags::range(game.extra_min, game.extra_max)};
    loaded.conditions.reset(game);
    if (present.zone == SpecialZone::second) read_numbers(reader, game, loaded);
    for (std::size_t i = 0; i < present.standard.size(); ++i) {
        read_standard(reader.next(), standard_rules(present.zone)[i].kind, loaded.conditions.standard[i]);
    }
    read_tolerance(reader.next(), loaded.conditions.tolerance);
    loaded.custom = read_custom(reader);
    return loaded;
} catch (const Damaged&) {
    throw Error("文件" + QDir::toNativeSeparators(path) + "不完整或格式不对，过滤条件未载入。");
}

QString loaded_line(const tselfzbnode& condition) {
    return condition.name() + (condition.tolerant ? "  容错" : "") + "  取值：" + values_text(condition.values);
}

void set_pool(Combine& combine, const NumberFlags& pool, const NumberFlags& bankers) {
    combine.extra_pool_flags = pool;
    combine.extra_banker_flags = bankers;
    emit combine.news.choices_changed();
}

}  // namespace

void reset_special_conditions(Combine& combine, SpecialConditions& conditions) {
    const Game& game = combine.core.game;
    conditions.reset(game);
    custom_conditions_of(combine.indicators, conditions.zone).clear();
    if (conditions.zone == SpecialZone::second)
        set_pool(combine, NumberFlags::range(game.extra_min, game.extra_max), {});
}

void save_special_conditions(const Combine& combine, const SpecialConditions& conditions, const QString& path) {
    QByteArray file;
    if (conditions.zone == SpecialZone::second)
        file = record_of(combine.extra_pool_flags).bytes + record_of(combine.extra_banker_flags).bytes;
    for (std::size_t i = 0; i < conditions.standard.size(); ++i) {
        file += record_of(conditions.standard[i], standard_rules(conditions.zone)[i].kind).bytes;
    }
    file += record_of(conditions.tolerance).bytes;
    try {
        for (const Record& record : records_of(custom_conditions_of(combine.indicators, conditions.zone)))
            file += record.bytes;
    } catch (const Error& error) {  // a character that the file cannot hold
        throw Error(QString("无法保存文件 %1：%2").arg(path, error.message()));
    }
    write_bytes(path, file);
}

void load_special_conditions(Combine& combine, SpecialConditions& conditions, const QString& path) {
    const LoadedConditions loaded = read_file(path, conditions, combine.core.game);
    QStringList lines;
    for (const tselfzbnode& condition : loaded.custom) lines << loaded_line(condition);
    custom_conditions_of(combine.indicators, conditions.zone).assign(loaded.custom, lines);
    conditions = loaded.conditions;
    if (conditions.zone == SpecialZone::second) set_pool(combine, loaded.pool, loaded.bankers);
}

}  // namespace lumora
