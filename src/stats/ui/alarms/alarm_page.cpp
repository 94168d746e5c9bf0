#include "stats/ui/alarms/alarm_page.h"

#include "platform/error.h"
#include "stats/alarms/alarm_files.h"
#include "stats/ui/alarms/alarm_builder.h"
#include "stats/ui/alarms/alarm_watch.h"
#include "stats/ui/alarms/compound_dialog.h"
#include "widgets/command_button.h"
#include "widgets/input_dialogs.h"

namespace lumora::stats {
namespace {

constexpr int ms_per_second = 1000;

}  // namespace

AlarmPage::AlarmPage(Alarms& alarms, AlarmWatch& watch, Indicators& indicators)
    : alarm_conditions(alarms.alarm_conditions), indicators_(indicators), core_(alarms.core) {
    const auto command = [this](const char* name, const char* caption, auto work) {
        return command_button(name, caption, this, work);
    };
    const Flow commands{command("b_alarm_add", "添加", &AlarmPage::add_alarms),
                        command("b_alarm_modify", "修改", &AlarmPage::modify_alarm),
                        command("b_alarm_tjfh", "条件复合", &AlarmPage::compound_selected),
                        command("b_alarm_name", "修改名称", &AlarmPage::rename_alarm),
                        command("b_alarm_delete", "删除", &AlarmPage::delete_selected),
                        command("b_alarm_clear", "清空", &AlarmPage::clear_alarms),
                        command("b_alarm_refresh", "刷新", [&watch] { watch.refresh(); }),
                        command("b_alarm_history", "历史信息", [&watch] { watch.show_history(); }),
                        command("b_alarm_save", "保存设置", &AlarmPage::save_list),
                        command("b_alarm_load", "载入设置", &AlarmPage::load_list)};
    const Row options{cb_alarm_active,
                      Space{16},
                      "延迟",
                      e_alarm_delay,
                      "秒",
                      Space{16},
                      command("b_alarm_confirm", "确认", &AlarmPage::store_options),
                      Stretch{}};
    lb_alarm_set->setSelectionMode(QListWidget::ExtendedSelection);
    set_layout(this, Column{commands, grow(lb_alarm_set), options});
}

void AlarmPage::refill() {
    show_list(-1);
    cb_alarm_active->setChecked(core_.datainfo.b_alarm_active == 1);
    e_alarm_delay->setValue(core_.datainfo.i_alarm_delay / ms_per_second);
}

// Options that were left without 确认 must not look as if they were in force.
void AlarmPage::hideEvent(QHideEvent* event) {
    Page::hideEvent(event);
    if (!isVisible()) invalidate();
}

void AlarmPage::store_options() {
    e_alarm_delay->interpretText();
    core_.datainfo.b_alarm_active = cb_alarm_active->isChecked();
    core_.datainfo.i_alarm_delay = e_alarm_delay->value() * ms_per_second;
}

void AlarmPage::show_list(int focused_row) {
    lb_alarm_set->clear();
    lb_alarm_set->addItems(captions_of(alarm_conditions));
    lb_alarm_set->setCurrentRow(focused_row);
}

void AlarmPage::append(const AlarmList& added) {
    alarm_conditions.insert(alarm_conditions.end(), added.begin(), added.end());
    show_list(int(alarm_conditions.size()) - 1);
}

std::vector<int> AlarmPage::selected_rows() const {
    std::vector<int> rows;
    for (const QModelIndex& index : lb_alarm_set->selectionModel()->selectedRows()) rows.push_back(index.row());
    std::ranges::sort(rows);
    return rows;
}

void AlarmPage::add_alarms() {
    Tf_alarm_set& builder = f_alarm_set.get(indicators_, this);
    if (!builder.ask()) return;
    append(builder.alarms());
    const auto count = builder.alarms().size();
    if (count > 1) show_message(this, QString("任意码条件已转换成%1个具体的警报条件。").arg(count));
}

void AlarmPage::modify_alarm() {
    const int row = lb_alarm_set->currentRow();
    if (row < 0) return;
    const auto recipe = AlarmRecipe::parse(alarm_conditions.at(row).str_param);
    if (!recipe) throw Error("此条件不能修改!");

    Tf_alarm_set& builder = f_alarm_set.get(indicators_, this);
    builder.show_recipe(*recipe);
    if (!builder.ask()) return;
    if (builder.alarms().size() != 1) throw Error("修改时不能将单码报警的号码设成任意码。");
    alarm_conditions.at(row) = builder.alarms().front();
    show_list(row);
}

void AlarmPage::compound_selected() {
    AlarmList parts;
    for (const int row : selected_rows()) parts.push_back(alarm_conditions.at(row));
    if (parts.size() < 2) {
        return show_message(this,
                            "条件复合必须先要选中两个以上的警报条件（选取多个条件的方法：先选中其中的一个，再边按住ctr"
                            "或shift键的同时边选中其它的条件）。");
    }
    const auto compound = f_tjfh.get(this).ask_compound(parts);
    if (!compound) return;
    delete_selected();
    append({*compound});
}

void AlarmPage::rename_alarm() {
    const int row = lb_alarm_set->currentRow();
    if (row < 0) return;
    const auto caption = ask_edit(this, "修改", "警报条件的名称：", alarm_conditions.at(row).str_caption);
    if (!caption) return;
    alarm_conditions.at(row).str_caption = *caption;
    show_list(row);
}

void AlarmPage::delete_selected() {
    const std::vector<int> rows = selected_rows();
    if (rows.empty()) return;
    for (auto row = rows.rbegin(); row != rows.rend(); ++row) alarm_conditions.erase(alarm_conditions.begin() + *row);
    show_list(lb_alarm_set->currentRow());
}

void AlarmPage::clear_alarms() {
    if (!ask_yes_no(this, "是否清除已有警报设置？", "确认", Answer::no)) return;
    alarm_conditions.clear();
    show_list(-1);
}

FileRequest AlarmPage::file_request(const QString& title) const {
    const QString extension = QString(".%1ini").arg(core_.game.playway_main_count);
    return {title, QString("警报设置文件(*%1)|*%1").arg(extension), {}, extension};
}

void AlarmPage::save_list() {
    if (const auto path = choose_file_to_save(this, file_request("保存警报设置")))
        write_alarm_set(*path, alarm_conditions);
}

void AlarmPage::load_list() {
    const auto path = choose_file_to_open(this, file_request("载入警报设置"));
    if (!path) return;
    alarm_conditions = read_alarm_set(*path);
    refill();
}

}  // namespace lumora::stats
