#include "combine/files/condition_file.h"

#include <algorithm>

#include "combine/files/fields.h"
#include "combine/files/hit_group_file.h"
#include "platform/error.h"
#include "platform/files.h"
#include "platform/text.h"

namespace lumora {
namespace {

enum Section { general, common, custom, number_groups, tail_groups, advanced };

QStringList section_headers() {
    return {"{常规参数}", "{常用指标}", "{自定义指标}", "{出号设置}", "{尾号设置}", "{高级条件}"};
}

QString flags_field(const NumberFlags& flags, const Game& game) {
    QStringList items;
    for (int number = game.number_min; number <= game.number_max; ++number) items << flag_field(flags.contains(number));
    return items.join(',');
}

QString general_line(const Combine& combine) {
    const FilterOptions& options = combine.options;
    const std::vector<int> items{options.not_history,       options.not_equal_distance, options.no_special_runs,
                                 options.tolerance.limited, options.tolerance.from,     options.tolerance.to};
    return join_fields({flags_field(combine.main_pool_flags, combine.core.game),
                        flags_field(combine.main_banker_flags, combine.core.game), join(items, ","), ""});
}

QString formula_line(const QString& caption, const tselfzbnode& condition) {
    return join_fields({caption, condition.formula, join(condition.values, ","), flag_field(condition.tolerant)});
}

QString group_line(const tselfcondnode& group) {
    return join_fields({join(group.numbers, ","), join(group.allowed_hits, ","), flag_field(group.no_accumulate),
                        flag_field(group.tolerant)});
}

tselfzbnode parse_formula_line(const QString& line) {
    const QStringList fields = split_fields(line, 4);
    return {fields[0], fields[1], fields[3] == "1", parse_value_field(fields[2])};
}

tselfcondnode parse_group_line(const QString& line) {
    const QStringList fields = split_fields(line, 4);
    tselfcondnode group{.numbers = parse_value_field(fields[0]),
                        .tolerant = fields[3] == "1",
                        .no_accumulate = to_int(fields[2], 0, 255) == 1,
                        .allowed_hits = parse_value_field(fields[1])};
    check_group_numbers(group);
    return group;
}

QString loaded_hits_text(const tselfcondnode& group) {
    return "  命中个数" + values_text(group.allowed_hits) + (group.tolerant ? "容错" : "");
}

QString loaded_tail_line(const tselfcondnode& group, const Game& game) {
    return (game.is_lotto ? "尾号组" : "号码组:") + values_text(group.numbers) + loaded_hits_text(group) +
           loaded_tail_remark(group, game);
}

/// Stores the data lines of a file in conditions that have been reset. A line that cannot be read throws, and leaves
/// no trace.
class ConditionReader {
public:
    explicit ConditionReader(Combine& combine) : combine_(combine), lists_(combine.indicators) {}

    void start(Section section) {
        section_ = section;
        is_first_entry_ = true;
    }

    void read(const QString& line) {
        switch (section_) {
            case general: return read_general(line);
            case common: return store(lists_.common_indicator_conditions, parse_formula_line(line), {});
            case custom: {
                const tselfzbnode condition = parse_formula_line(line);
                return store(lists_.custom_conditions, condition, loaded_condition_line(condition));
            }
            case number_groups: {
                const tselfcondnode group = parse_group_line(line);
                return store(lists_.selfcond_list, group,
                             "号码组:" + two_digit_text(group.numbers) + loaded_hits_text(group));
            }
            case tail_groups: {
                const tselfcondnode group = parse_group_line(line);
                return store(lists_.selfcond_ws_list, group, loaded_tail_line(group, combine_.core.game));
            }
            case advanced: return read_advanced(line);
        }
    }

private:
    /// A section that comes a second time starts its list anew.
    template <typename List, typename Condition>
    void store(List& list, const Condition& condition, const QString& line) {
        condition.check_limits();
        if (std::exchange(is_first_entry_, false)) list.clear();
        list.append(condition, line);
    }

    void read_flags(const QString& field, NumberFlags& flags) const {
        const Game& game = combine_.core.game;
        const QStringList items = field.split(',');
        for (int i = 0; i < items.size() && i < game.number_count(); ++i)
            flags.set(game.number_min + i, items[i] == "1");
    }

    void read_general(const QString& line) {
        const QStringList fields = split_fields(line, 3);
        const QStringList items = fields[2].split(',');
        const auto bound = [&](int index) { return to_int(items.value(index), 0, max_total_tolerance); };
        const TotalTolerance tolerance{items.value(3) == "1", bound(4), bound(5)};
        combine_.options = {items[0] == "1", items[1] == "1", items[2] == "1", tolerance};
        read_flags(fields[0], combine_.main_pool_flags);
        read_flags(fields[1], combine_.main_banker_flags);
    }

    void read_advanced(const QString& line) {
        const QStringList fields = split_fields(line, 4);
        tfuncpart_data& row = combine_.tfuncpart[to_int(fields[2], 0, int(combine_.tfuncpart.size()) - 1)];
        row = {row.caption, fields[0], fields[1], true, fields[3] == "1"};
    }

    Combine& combine_;
    Indicators& lists_;
    Section section_ = general;
    bool is_first_entry_ = true;
};

/// Ticks the loaded common indicators in the grid; those that it lacks become custom conditions.
QStringList apply_loaded_common_conditions(Combine& combine) {
    tselfzb& custom_conditions = combine.indicators.custom_conditions;
    QString moved;
    QString dropped;
    int position = 0;
    for (tselfzbnode condition : combine.indicators.common_indicator_conditions) {
        ++position;
        if (combine.common_indicators.select(condition)) continue;
        condition.caption = condition.formula;
        const bool fits = custom_conditions.count() < max_formula_conditions;
        if (fits) custom_conditions.append(condition, loaded_condition_line(condition));
        (fits ? moved : dropped) += QString("指标%1:").arg(position) + condition.caption + ' ';
    }
    QStringList messages;
    if (!moved.isEmpty()) {
        messages << "由于用户对组号面版中常用指标的删减，以下指标在常用指标列表中已无法找到：" + moved +
                        ",现已将这些指标保存内容转载到自定义指标过滤面版中，不影响过滤";
    }
    if (!dropped.isEmpty()) messages << "自定义指标列表已满，以下已无法找到的常用指标未能载入：" + dropped;
    return messages;
}

}  // namespace

QString loaded_condition_line(const tselfzbnode& condition) {
    if (condition.is_group()) return condition.caption;
    return condition.name() + (condition.tolerant ? "  容错" : "") + "  取值：" + values_text(condition.values);
}

QStringList zh_file_lines(const Combine& combine) {
    const Indicators& lists = combine.indicators;
    const QStringList headers = section_headers();
    QStringList lines{headers[general], general_line(combine), headers[common]};
    for (const tselfzbnode& condition : combine.common_indicators.selected_conditions()) {
        lines << formula_line(condition.caption, condition);
    }
    lines << headers[custom];
    for (const tselfzbnode& condition : lists.custom_conditions) {
        lines << formula_line(QString(condition.caption).remove(' '), condition);
    }
    lines << headers[number_groups];
    for (const tselfcondnode& group : lists.selfcond_list) lines << group_line(group);
    lines << headers[tail_groups];
    for (const tselfcondnode& group : lists.selfcond_ws_list) lines << group_line(group);
    lines << headers[advanced];
    for (int index = 0; const tfuncpart_data& row : combine.tfuncpart) {
        if (row.selected) {
            lines << join_fields({row.value_text, row.formula, QString::number(index), flag_field(row.tolerant)});
        }
        ++index;
    }
    return lines;
}

void save_conditions(const Combine& combine, const QString& path) {
    write_lines(with_extension(path, ".zh"), zh_file_lines(combine));
}

QStringList load_conditions(Combine& combine, const TextLines& text) {
    const QStringList& lines = text.lines;
    combine.reset_conditions();
    const QStringList headers = section_headers();
    ConditionReader reader(combine);
    std::vector<int> unreadable;
    for (int index = 0; index < lines.size(); ++index) {
        if (!text.is_text(index)) {
            unreadable.push_back(index + 1);
        } else if (const qsizetype section = headers.indexOf(lines[index]); section >= 0) {
            reader.start(Section(section));
        } else if (!lines[index].trimmed().isEmpty()) {
            try {
                reader.read(lines[index]);
            } catch (const Error&) {
                unreadable.push_back(index + 1);
            }
        }
    }
    QStringList messages = apply_loaded_common_conditions(combine);
    if (!unreadable.empty()) messages.prepend("条件文件的第" + join(unreadable, "、") + "行无法读取，已跳过。");
    emit combine.news.choices_changed();
    emit combine.news.common_indicators_changed();
    emit combine.news.advanced_rows_changed();
    return messages;
}

}  // namespace lumora
