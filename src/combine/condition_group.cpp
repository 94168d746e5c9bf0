#include "combine/condition_group.h"

#include <QRegularExpression>

#include "combine/files/fields.h"
#include "platform/error.h"
#include "platform/text.h"

namespace lumora {
namespace {

/// ",1,2,3"
QString further_arguments(std::span<const std::int32_t> values) {
    return join(values, "", [](int value) { return ',' + QString::number(value); });
}

/// "in(F,30,31),in(G,7),"
QString member_tests(std::span<const tselfzbnode> members) {
    return join(members, "", [](const tselfzbnode& member) {
        return "in(" + member.formula + further_arguments(member.values) + "),";
    });
}

/// Splits at the commas outside all brackets; nothing when the brackets do not pair up.
QStringList split_outside(const QString& text, QChar open, QChar close) {
    QStringList pieces{""};
    int depth = 0;
    for (const QChar character : text) {
        depth += (character == open) - (character == close);
        if (depth < 0) return {};
        if (character == ',' && depth == 0) {
            pieces << "";
        } else {
            pieces.last() += character;
        }
    }
    return depth == 0 ? pieces : QStringList();
}

std::optional<tselfzbnode> parse_member(const QString& test) {
    const QStringList arguments = arguments_of(test, "in");
    if (arguments.isEmpty()) return {};
    tselfzbnode member{.caption = arguments.first(), .formula = arguments.first()};
    for (const QString& argument : arguments.mid(1)) {
        const std::optional<int> value = try_int(argument);
        if (!value) return {};
        member.values.push_back(*value);
    }
    return member;
}

/// The members and the range; each member is named by its formula.
std::optional<ConditionGroup> parse_formula(const QString& formula) {
    QStringList arguments = arguments_of(formula, "combine_cond");
    if (arguments.size() < 3) return {};
    const std::optional<int> to = try_int(arguments.takeLast());
    const std::optional<int> from = try_int(arguments.takeLast());
    if (!from || !to) return {};
    ConditionGroup group{.settings = {.from = *from, .to = *to}};
    for (const QString& argument : arguments) {
        const std::optional<tselfzbnode> member = parse_member(argument);
        if (!member) return {};
        group.members.push_back(*member);
    }
    return group;
}

/// The `count` captions of "[a],[b]"; nothing when the text holds another number of them.
QStringList parse_captions(const QString& text, qsizetype count) {
    const QString inner = text.mid(1).chopped(1);
    if (count == 1) return {inner};
    QStringList captions = split_outside(text, '[', ']');
    if (captions.size() == count) {
        for (QString& caption : captions) caption = caption.mid(1, caption.size() - 2);
        return captions;
    }
    // A caption with an unpaired bracket defeats the nesting.
    captions = inner.split("],[");
    return captions.size() == count ? captions : QStringList();
}

void take_names(const QString& caption, ConditionGroup& group) {
    static const QRegularExpression form(R"(^E\|[^,]*,[KD]-(.*?)\{(\[.*\])\}(,容错)?$)");
    const QRegularExpressionMatch match = form.match(caption);
    if (!match.hasMatch()) return;
    group.settings.name = match.captured(1).remove(QRegularExpression(" +$"));
    const QStringList captions = parse_captions(match.captured(2), std::ssize(group.members));
    for (qsizetype index = 0; index < captions.size(); ++index) group.members[index].caption = captions[index];
}

}  // namespace

QStringList arguments_of(const QString& text, const QString& keyword) {
    if (!text.startsWith(keyword + '(') || !text.endsWith(')')) return {};
    return split_outside(text.mid(keyword.size() + 1).chopped(1), '(', ')');
}

QString ConditionGroup::formula() const {
    return "combine_cond(" + member_tests(members) + QString("%1,%2)").arg(settings.from).arg(settings.to);
}

tselfzbnode ConditionGroup::packed() const {
    const QString head = QString("E|%1-%2,").arg(settings.from).arg(settings.to) + (settings.retain ? "K-" : "D-");
    return {.caption = head + settings.name + '{' + member_captions(members) + '}' + (settings.tolerant ? ",容错" : ""),
            .formula = formula(),
            .tolerant = settings.tolerant,
            .values = {settings.retain ? 1 : 0}};
}

std::optional<ConditionGroup> ConditionGroup::unpack(const tselfzbnode& condition) {
    std::optional<ConditionGroup> group = parse_formula(condition.formula);
    const bool retain = condition.values == std::vector{1};
    if (!group || (!retain && condition.values != std::vector{0})) return {};
    group->settings.retain = retain;
    group->settings.tolerant = condition.tolerant;
    take_names(condition.caption, *group);
    return group;
}

bool has_group_formula(const tselfzbnode& condition) {
    return condition.formula.startsWith("combine_cond");
}

QString failure_count_formula(std::span<const tselfzbnode> members) {
    return "combine_count(" + member_tests(members) + "0,0)";
}

QString member_captions(std::span<const tselfzbnode> members) {
    return join(members, ",", [](const tselfzbnode& member) { return '[' + member.caption + ']'; });
}

QString member_line(const tselfzbnode& member) {
    return member.caption + " 取值: " + values_text(member.values);
}

tselfzbnode member_of_condition(const tselfzbnode& condition) {
    return {.caption = condition.name(), .formula = condition.formula, .values = condition.values};
}

tselfzbnode member_of_number_group(const tselfcondnode& group, const Game& game) {
    const QString numbers = join(group.numbers, ",", [&](int number) { return game.number_text(number); });
    return {.caption = "号码组" + numbers + "的命中个数",
            .formula = "e_hmzh(0" + further_arguments(group.numbers) + ')',
            .values = group.allowed_hits};
}

tselfzbnode member_of_tail_group(const tselfcondnode& group) {
    return {
        .caption = "尾号组" + join(group.numbers, ",") + "的命中个数" + (group.no_accumulate ? "(重复号码不累加)" : ""),
        .formula = "e_whzh(0," + flag_field(group.no_accumulate) + further_arguments(group.numbers) + ')',
        .values = group.allowed_hits};
}

QStringList GroupFile::lines() const {
    const GroupSettings& settings = group.settings;
    QStringList lines{settings.name, flag_field(settings.tolerant), flag_field(settings.retain),
                      QString::number(settings.from), QString::number(settings.to)};
    for (qsizetype index = 0; const tselfzbnode& member : group.members) {
        lines << member_lines.value(index++, member_line(member))
              << join_fields({member.caption, member.formula, join(member.values, ",")});
    }
    return lines;
}

GroupFile GroupFile::parse(const QStringList& lines) {
    qsizetype taken = 0;
    const auto next_line = [&] {
        if (++taken > lines.size()) throw Error("内容不完整");
        return lines[taken - 1];
    };
    qsizetype end = lines.size();
    while (end > 0 && lines[end - 1].trimmed().isEmpty()) --end;

    GroupFile file;
    try {
        GroupSettings& settings = file.group.settings;
        settings.name = next_line();
        settings.tolerant = next_line() == "1";
        settings.retain = next_line() == "1";
        settings.from = to_int(next_line(), 0, max_group_tolerance);
        settings.to = to_int(next_line(), 0, max_group_tolerance);
        while (taken < end) {
            file.member_lines << next_line();
            const QStringList fields = split_fields(next_line(), 3);
            file.group.members.push_back({fields[0], fields[1], false, parse_value_field(fields[2])});
            file.group.members.back().check_limits();
        }
    } catch (const Error& error) {
        throw Error(QString("条件分组文件的第%1行无法读取：").arg(taken) + error.message());
    }
    return file;
}

}  // namespace lumora
