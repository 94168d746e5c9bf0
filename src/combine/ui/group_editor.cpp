#include "combine/ui/group_editor.h"

#include "combine/ui/formula_prompts.h"
#include "indicators/ui/dissection/dissect.h"
#include "indicators/ui/small_dialogs.h"
#include "platform/error.h"
#include "platform/files.h"
#include "platform/ui/boxes.h"
#include "widgets/menu_button.h"

namespace lumora {
namespace {

constexpr const char* group_file_filter = "条件分组格式文件(*.fz)|*.fz";
constexpr const char* group_hint =
    "（1）加入条件分组内的所有指标条件都服从本级容错。"
    "（2）按住shift或ctr键的同时，可用鼠标在条件列表中选择多项条件，从而可进行此多项选择上的相关操作。"
    "比如，点击高级菜单中的＂所选条件容错助手＂查看所选条件的错误个数的历史走势。"
    "（3）这里的“保留”与“滤除”是针对整个条件分组而言。"
    "（4）如果在组内不容错，可设置成0<=本级容错<=0即可。";

}  // namespace

Tf_tjfz::Tf_tjfz(Indicators& indicators, const GroupSettings& settings, QWidget* parent)
    : Dialog("f_tjfz", "条件分组", parent), indicators_(indicators), members_(indicators.group_members) {
    lay_out();
    connect_controls();
    show_settings(settings);
    prefer_size(680, 460);
}

void Tf_tjfz::lay_out() {
    const Column commands{b_add, b_delete, b_modify, b_clear, Space{8}, b_advance, b_historyrorw, Stretch{}};
    set_content(
        Column{Row{"分组名称", grow(e_fzcaption), Space{12}, "总条件数：", l_count}, grow(Row{commands, grow(lb_tjfz)}),
               Row{e_rcfrom, "<=本级容错<=", e_rcto, Space{16}, rb_retain, rb_exclude, Stretch{}, cb_rc}},
        Row{b_save, b_load, b_hint});
    lb_tjfz->setToolTip("按住shift或ctr键的同时，可用鼠标在条件列表中选择多项条件");
}

void Tf_tjfz::connect_controls() {
    on_click(b_add, this, &Tf_tjfz::add_member);
    on_click(b_delete, this, &Tf_tjfz::delete_member);
    on_click(b_modify, this, &Tf_tjfz::modify_member);
    on_click(b_clear, this, [this] { members_.clear(); });
    on_click(b_historyrorw, this, &Tf_tjfz::show_group_history);
    on_click(b_save, this, &Tf_tjfz::save);
    on_click(b_load, this, &Tf_tjfz::load);
    on_click(b_hint, this, [this] { show_hint(this, {group_hint}); });

    QMenu* menu = button_menu("pm_advance", b_advance);
    on_click(add_action(menu, "n_zbpx", "过滤助手"), this, &Tf_tjfz::show_member_history);
    on_click(add_action(menu, "n_selectrczs", "所选条件容错助手"), this, [this] { show_failure_history(false); });
    on_click(add_action(menu, "n_allrczs", "全部条件容错助手"), this, [this] { show_failure_history(true); });

    const auto show_count = [this] { l_count->setNum(members_.count()); };
    connect(&members_, &ConditionLines::appended, this, show_count);
    connect(&members_, &ConditionLines::reset, this, show_count);
    show_count();
}

void Tf_tjfz::show_settings(const GroupSettings& settings) {
    e_fzcaption->setText(settings.name);
    e_rcfrom->setValue(settings.from);
    e_rcto->setValue(settings.to);
    (settings.retain ? rb_retain : rb_exclude)->setChecked(true);
    cb_rc->setChecked(settings.tolerant);
}

GroupSettings Tf_tjfz::settings() const {
    return {e_fzcaption->text(), e_rcfrom->value(), e_rcto->value(), rb_retain->isChecked(), cb_rc->isChecked()};
}

void Tf_tjfz::accept() {
    done(members_.empty() ? Rejected : Accepted);
}

int Tf_tjfz::only_selected_row(const QString& complaint) const {
    const std::vector<int> rows = lb_tjfz->selected_rows();
    if (rows.size() != 1) throw Error(complaint);
    return rows.front();
}

void Tf_tjfz::add_member() {
    members_.require_room();
    const auto indicator = ask_condition_indicator(indicators_, this, IndicatorArea::main);
    if (!indicator) return;
    auto member = ask_condition_values(indicators_, this, {indicator->caption, indicator->code}, true);
    if (!member) return;
    member->caption = indicator->caption;
    members_.append(*member, member_line(*member));
}

void Tf_tjfz::delete_member() {
    members_.remove({only_selected_row("请先在右边条件列表框中选择一项要删除的条件")});
    members_.refresh_lines();
}

void Tf_tjfz::modify_member() {
    const int row = only_selected_row("请先在右边的条件列表框中选择一项要修改的条件");
    if (const auto changed = ask_condition_values(indicators_, this, members_.at(row), true)) {
        const tselfzbnode member = member_of_condition(*changed);
        members_.replace(row, member, member_line(member));
    }
}

void Tf_tjfz::save() {
    const auto path =
        choose_file_to_save(this, {.title = "保存条件分组", .filter = group_file_filter, .extension = ".fz"});
    if (path) write_lines(*path, GroupFile{{settings(), members_.nodes()}, members_.lines()}.lines());
}

void Tf_tjfz::load() {
    const auto path = choose_file_to_open(
        this, {.title = " 打开条件分组存储文件", .filter = group_file_filter, .folder = indicators_.core.path("save")});
    if (!path) return;
    const GroupFile file = GroupFile::parse(read_lines(*path));
    members_.assign(file.group.members, file.member_lines);
    show_settings(file.group.settings);
}

void Tf_tjfz::show_member_history() {
    const tselfzbnode& member =
        members_.at(only_selected_row("请先在右边列表中选中一个条件，再对这个条件所用指标进行剖析."));
    dissect_formula(indicators_, this,
                    {.formula = member.formula, .name = member.caption, .caption = member.caption + "(过滤助手)"});
}

void Tf_tjfz::show_failure_history(bool all) {
    std::vector<tselfzbnode> taken;
    for (int row = 0; row < members_.count(); ++row) {
        if (all || lb_tjfz->item(row)->isSelected()) taken.push_back(members_.at(row));
    }
    dissect_formula(indicators_, this,
                    {.formula = failure_count_formula(taken),
                     .name = member_captions(taken) + QString(" 共%1个条件的容错助手(即错误个数))").arg(taken.size())});
}

void Tf_tjfz::show_group_history() {
    const ConditionGroup group{settings(), members_.nodes()};
    const QString range = QString(" %1<=组内容错<=%2").arg(group.settings.from).arg(group.settings.to);
    dissect_formula(indicators_, this,
                    {.formula = group.formula(),
                     .name = member_captions(group.members) + range + " 历史对错(0代表错误,1代表正确)",
                     .offer_filter = false});
}

}  // namespace lumora
