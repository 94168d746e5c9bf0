#include "stats/alarms/alarm_recipe.h"

#include <QRegularExpression>

#include "core/core.h"
#include "formula/formula.h"
#include "platform/error.h"
#include "platform/text.h"

namespace lumora::stats {
namespace {

using enum AlarmKind;
using enum AlarmMeasure;

constexpr int any_number_item = 0;
constexpr int zero_item = 50;
constexpr const char* bad_formula_message = "公式有误";

int number_of_item(int item) {
    return item < zero_item ? item : item == zero_item ? 0 : item - 1;
}

/// The fields of a parameter text. `Fields` either writes or reads each one, so the layout is told only once.
template <typename Recipe, typename Fields>
void visit_fields(Recipe& recipe, Fields& fields) {
    const auto threshold = [&] {
        fields.comparison(recipe.comparison);
        fields.number(recipe.count);
    };
    fields.choice(recipe.kind, {number, number_group, tail_group, tail_shape, indicator, base_list});
    switch (recipe.kind) {
        case number:
        case number_group:
        case tail_group:
            recipe.kind == number ? fields.number(recipe.item) : fields.text(recipe.members);
            fields.choice(recipe.measure, {omission, frequency});
            fields.number(recipe.draws);
            threshold();
            if (recipe.kind == number) fields.choice(recipe.once_per_draw, {false, true});
            return;
        case tail_shape:
            fields.number(recipe.item);
            fields.number(recipe.shape);
            return fields.number(recipe.draws);
        case indicator:
            fields.name(recipe.indicator_name);
            fields.text(recipe.indicator_key);
            fields.choice(recipe.measure, {omission, repetition, frequency});
            if (recipe.measure != repetition) fields.text(recipe.members);
            fields.number(recipe.draws);
            if (recipe.measure == frequency) threshold();
            return;
        case base_list:
            fields.number(recipe.item);
            fields.text(recipe.members);
            fields.number(recipe.draws);
            return threshold();
    }
}

struct FieldWriter {
    void text(const QString& value) { fields << value; }
    void name(const QString& value) { text(value); }
    void comparison(const QString& value) { text(value); }
    void number(int value) { text(QString::number(value)); }
    template <typename Value>
    void choice(Value value, std::initializer_list<Value> choices) {
        number(int(std::ranges::find(choices, value) - choices.begin()));
    }

    QStringList fields;
};

struct FieldReader {
    void text(QString& value) {
        ok &= next < fields.size();
        value = fields.value(next++);
    }
    void name(QString& value) {
        value = fields.mid(next, name_fields).join('@');
        next += name_fields;
    }
    void comparison(QString& value) {
        text(value);
        ok &= value == ">" || value == "<" || value == "=";
    }
    void number(int& value) {
        value = try_int(fields.value(next++)).value_or(-1);
        ok &= value >= 0;
    }
    template <typename Value>
    void choice(Value& value, std::initializer_list<Value> choices) {
        int index = 0;
        number(index);
        ok &= index < std::ssize(choices);
        if (ok) value = choices.begin()[index];
    }

    QStringList fields;
    int name_fields;  ///< how many fields an indicator's name takes: it may hold the separator
    int next = 0;
    bool ok = true;
};

/// Words the caption and the formula of one recipe.
class Wording {
public:
    Wording(const AlarmRecipe& recipe, const Game& game) : recipe_(recipe), game_(game) {}

    talarminfodata of_number(const QString& omission_prefix = "单码报警：") const {
        const QString text = inttostr2(number_of_item(recipe_.item));
        QString arguments;
        for (int position = 1; position <= game_.playway_main_count; ++position) {
            arguments += QString("z_num%1,").arg(position);
        }
        arguments += text;
        if (recipe_.measure == omission) return alarm(omission_prefix + text + omitted_, absent(arguments));
        const bool once = recipe_.once_per_draw;
        return alarm("单码报警：" + text + counted_ + (once ? "(重复不累加)" : ""),
                     "combine_num_cs(" + arguments + ',' + draws_ + (once ? ",0)" : ",1)") + threshold_);
    }

    talarminfodata of_number_group() const {
        require_members("号码组不能为空！", "0123456789,");
        const QString hits = "e_hmzh(0," + members_ + ')';
        if (game_.is_lotto)
            return of_group("号码组报警：号码组：", hits, hits + '=' + QString::number(members_.count(',') + 1));
        // A digit game may draw a member twice, so no count of hits tells that every member came.
        const QStringList members = members_.split(',');
        return of_group("号码组报警：号码组：", hits,
                        join(members, "&", [](const QString& member) { return "(e_hmzh(0," + member + ")>0)"; }));
    }

    talarminfodata of_tail_group() const {
        require_members("尾号组不能为空！", "0123456789");
        const QString digits = join(members_, ",", [](QChar digit) { return digit; });
        const QString hits = "e_whzh(0,1," + digits + ')';
        return of_group("尾号组报警：尾号组：", hits, hits + '=' + QString::number(members_.size()));
    }

    talarminfodata of_tail_shape() const {
        const QString function = QStringList{"dx", "jo", "zh", "yy"}.value(recipe_.shape / 2);
        const QString tail = "z_num" + QString::number(recipe_.item + 1) + "%10";
        return alarm("尾形态报警：" + alarm_position_items().value(recipe_.item) + "的形态（" +
                         alarm_shape_items().value(recipe_.shape) + "）" + omitted_,
                     absent(function + '(' + tail + ")," + QString::number(recipe_.shape % 2)));
    }

    talarminfodata of_indicator() const {
        const QString& name = recipe_.indicator_name;
        const QString& key = recipe_.indicator_key;
        if (key.isEmpty()) throw Error("请先选择指标。");
        if (recipe_.measure == repetition) {
            return alarm("指标遗传警报：" + name + "的当前遗传>=" + draws_ + "期",
                         "combine_ycz(" + key + ',' + key + ')' + at_least_draws_);
        }
        require_members("未选择指标值。", "0123456789,- ");
        const QString subject = name + "的值（" + members_ + "）";
        if (recipe_.measure == omission) return alarm("指标值遗漏报警：" + subject + omitted_, hits_of(key) + "=0");
        return alarm("指标值出现次数报警：" + subject + counted_, hits_of(key) + threshold_);
    }

    talarminfodata of_base_list() const {
        const QString style = alarm_style_items().value(recipe_.item);
        return alarm("大底警报：" + draws_ + "期内出现次数" + threshold_ + "（" + style + "号码：" + members_ + "）",
                     hits_of(style == "组选" ? "z_zxhm" : "z_dxhm") + threshold_);
    }

private:
    talarminfodata alarm(const QString& caption, const QString& formula) const {
        return {caption, formula, recipe_.parameter_text()};
    }

    /// A group appears in a draw that holds all its members, and is omitted in one that holds none.
    talarminfodata of_group(const QString& prefix, const QString& hits, const QString& appears) const {
        if (recipe_.measure == omission) return alarm(prefix + members_ + omitted_, count(hits + "=0") + '=' + draws_);
        return alarm(prefix + members_ + counted_, count(appears) + threshold_);
    }

    void require_members(const char* missing_message, const QString& characters) const {
        if (members_.isEmpty()) throw Error(missing_message);
        if (!std::ranges::all_of(members_, [&](QChar c) { return characters.contains(c); })) {
            throw Error(bad_formula_message);
        }
    }

    QString absent(const QString& arguments) const { return "combine_num_ylz(" + arguments + ')' + at_least_draws_; }
    QString count(const QString& condition) const { return "count(" + condition + ',' + draws_ + ')'; }
    QString hits_of(const QString& value) const { return count("in(" + value + ',' + members_ + ')'); }

    const AlarmRecipe& recipe_;
    const Game& game_;
    const QString& members_ = recipe_.members;
    const QString draws_ = QString::number(recipe_.draws);
    const QString at_least_draws_ = '>' + QString::number(recipe_.draws - 1);
    const QString threshold_ = recipe_.comparison + QString::number(recipe_.count);
    const QString omitted_ = "遗漏" + draws_ + "期以上";
    const QString counted_ = "在近" + draws_ + "期内出现次数" + threshold_;
};

AlarmList alarms_of_all_numbers(AlarmRecipe recipe, const Game& game) {
    AlarmList alarms;
    for (int value = game.number_min; value <= game.number_max; ++value) {
        recipe.item = alarm_number_item(value);
        alarms.push_back(Wording(recipe, game).of_number("单码"));
    }
    return alarms;
}

AlarmList unchecked_alarms(const AlarmRecipe& recipe, const Game& game) {
    const Wording wording(recipe, game);
    switch (recipe.kind) {
        case number:
            return recipe.item == any_number_item ? alarms_of_all_numbers(recipe, game)
                                                  : AlarmList{wording.of_number()};
        case number_group: return {wording.of_number_group()};
        case tail_group: return {wording.of_tail_group()};
        case tail_shape: return {wording.of_tail_shape()};
        case indicator: return {wording.of_indicator()};
        case base_list: return {wording.of_base_list()};
    }
    return {};
}

std::optional<FormulaFault> fault_of(const QString& formula, const Core& core) {
    auto compiled = Formula::compile_explained(formula, core);
    if (auto* fault = std::get_if<FormulaFault>(&compiled)) return std::move(*fault);
    return std::nullopt;
}

}  // namespace

std::optional<AlarmRecipe> AlarmRecipe::parse(const QString& str_param) {
    const QStringList fields = str_param.split('@');
    for (int name_fields = 1; name_fields < fields.size(); ++name_fields) {
        AlarmRecipe recipe;
        FieldReader reader{fields, name_fields};
        visit_fields(recipe, reader);
        if (reader.ok && reader.next == fields.size()) return recipe;
    }
    return std::nullopt;
}

QString AlarmRecipe::parameter_text() const {
    FieldWriter writer;
    visit_fields(*this, writer);
    return writer.fields.join('@');
}

int alarm_number_item(int value) {
    return value == 0 ? zero_item : value < zero_item ? value : value + 1;
}

QStringList alarm_number_items(int number_max) {
    QStringList items{"任意码"};
    for (int item = 1; item <= std::max(zero_item, alarm_number_item(number_max)); ++item) {
        items << inttostr2(number_of_item(item));
    }
    return items;
}

QStringList alarm_position_items() {
    return {"尾1", "尾2", "尾3", "尾4", "尾5", "尾6", "尾7", "尾8"};
}

QStringList alarm_shape_items() {
    return {"大", "小", "奇", "偶", "质", "合", "阴", "阳"};
}

QStringList alarm_style_items() {
    return {"单选", "组选"};
}

QStringList base_list_bets(const QString& text, int width) {
    QStringList bets = text.split(QRegularExpression("[^0-9]+"), Qt::SkipEmptyParts);
    if (bets.isEmpty()) throw Error("大底中没有包含一注号码，请重新输入。");
    for (QString& bet : bets) bet = padstr(bet, "0", width, false);
    return bets;
}

AlarmList build_alarms(const AlarmRecipe& recipe, const Core& core) {
    AlarmList alarms = unchecked_alarms(recipe, core.game);
    // A key such as "1,2" is no formula, though it would pass for two arguments.
    if (recipe.kind == indicator) {
        if (const auto fault = fault_of(recipe.indicator_key, core))
            throw Error(with_fault(bad_formula_message, *fault));
    }
    for (const talarminfodata& alarm : alarms) {
        // The user has not seen the formula that was made of the fields, so a place in it would tell nothing.
        if (const auto fault = fault_of(alarm.str_zb, core))
            throw Error(with_fault(bad_formula_message, {.reason = fault->reason}));
    }
    return alarms;
}

}  // namespace lumora::stats
