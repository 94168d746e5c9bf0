#include "combine/ui/hand_over.h"

#include "combine/ui/formula_prompts.h"
#include "combine/ui/group_editor.h"
#include "combine/ui/hit_group_dialogs.h"
#include "platform/error.h"
#include "platform/ui/boxes.h"
#include "platform/ui/sound.h"

namespace lumora {
namespace {

std::optional<tselfzbnode> ask_handed_condition(Combine& combine, QWidget* parent, const tselfzb& list,
                                                const QString& formula, const QString& caption) {
    if (formula.trimmed().isEmpty()) return {};
    list.require_room();
    return ask_condition_values(combine.indicators, parent, {caption, formula});
}

void confirm_export(QWidget* parent, const QString& line, const QString& list_label) {
    show_message(parent, "过滤条件设置结果是：" + line + "。现已成功导出到vude的" + list_label +
                             "自定义指标条件中。如果点击vude中的过滤按钮即可得到组号结果。");
}

}  // namespace

bool addforselfcond(Combine& combine, QWidget* parent) {
    tselfcond& list = combine.indicators.selfcond_list;
    list.require_room();
    const auto group = ask_hit_group(combine, parent, HitGroupKind::numbers);
    if (!group) return false;
    const QString line = list.append(*group, "号码组: " + two_digit_text(group->numbers, "  ") +
                                                 ";命中个数: " + values_text(group->allowed_hits, "  ") +
                                                 (group->tolerant ? "容错" : ""));
    show_message(parent, "过滤条件设置结果是：" + line + "。现已成功导出到vude的出号设置条件列表中");
    return true;
}

bool addforselfcond_ws(Combine& combine, QWidget* parent) {
    tselfcond_ws& list = combine.indicators.selfcond_ws_list;
    list.require_room();
    const auto group = ask_hit_group(combine, parent, HitGroupKind::tails);
    if (!group) return false;
    const QString line = list.append(*group, group->tail_line().replace("(重复号码不累加)", "(相同尾数仅计算一次)"));
    show_message(parent, "尾号设置过滤条件：" + line + "。现已成功导出到vude的尾号设置中");
    return true;
}

bool addforselfzb(Combine& combine, QWidget* parent, const QString& formula, const QString& caption) {
    tselfzb& list = combine.indicators.custom_conditions;
    const auto condition = ask_handed_condition(combine, parent, list, formula, caption);
    if (condition) confirm_export(parent, list.append(*condition), "");
    return condition.has_value();
}

bool addforfqselfzb(Combine& combine, QWidget* parent, const QString& formula, const QString& caption) {
    if (combine.core.game.playway_extra_count == 0) throw Error("本彩种没有副区");
    tselfzb& list = combine.indicators.special_conditions();
    auto condition = ask_handed_condition(combine, parent, list, formula, caption);
    if (!condition) return false;
    condition->caption = caption;
    confirm_export(parent, list.append(*condition), combine.core.type().extra_label);
    return true;
}

GroupSettings new_group_settings(const Combine& combine) {
    const GroupSettings& last = combine.group_settings;
    return {.from = last.from, .to = last.to, .retain = last.retain};
}

bool edit_condition_group(Combine& combine, QWidget* parent, const ConditionGroup& group, const QStringList& lines,
                          const QString& caption) {
    combine.indicators.group_members.assign(group.members, lines);
    Tf_tjfz editor(combine.indicators, group.settings, parent);
    if (!caption.isEmpty()) editor.setWindowTitle(caption);
    const bool confirmed = editor.ask();
    combine.group_settings = editor.settings();
    return confirmed;
}

void store_condition_group(Combine& combine, std::optional<int> index) {
    tselfzb& list = combine.indicators.custom_conditions;
    const tselfzbnode packed =
        ConditionGroup{combine.group_settings, combine.indicators.group_members.nodes()}.packed();
    if (index) {
        list.replace(*index, packed);
    } else {
        list.append(packed);
    }
    emit combine.news.condition_page_wanted(ConditionPage::custom);
}

bool add_condition_group(Combine& combine, QWidget* parent, std::vector<tselfzbnode> members, const QStringList& lines,
                         const QString& caption) {
    combine.indicators.custom_conditions.require_room();
    if (!edit_condition_group(combine, parent, {new_group_settings(combine), std::move(members)}, lines, caption))
        return false;
    store_condition_group(combine);
    combine.indicators.custom_conditions.refresh_lines();
    return true;
}

void deliver_bets(Combine& combine, BetList bets) {
    combine.replace_bets(std::move(bets));
    play_sound(combine.core.path("sound/chimes.wav"));
}

}  // namespace lumora
