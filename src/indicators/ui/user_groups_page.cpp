#include "indicators/ui/user_groups_page.h"

#include <QEvent>
#include <algorithm>

#include "indicators/ui/user_indicator_dialogs.h"
#include "platform/error.h"
#include "platform/files.h"
#include "platform/ui/boxes.h"
#include "widgets/command_button.h"
#include "widgets/input_dialogs.h"

namespace lumora {
namespace {

constexpr const char* indicator_files = "自定义指标(*.txt)|*.txt";

}  // namespace

UserGroupsPage::UserGroupsPage(Indicators& indicators) : indicators_(indicators) {
    const Column commands{command_button("b_add", "添加", this, &UserGroupsPage::add),
                          command_button("b_modify", "修改", this, &UserGroupsPage::modify),
                          command_button("b_delete", "删除", this, &UserGroupsPage::remove),
                          command_button("b_simplemodify", "简易编辑", this, &UserGroupsPage::edit_as_text),
                          Space{12},
                          command_button("b_dcselfzb", "导出", this, &UserGroupsPage::export_group),
                          command_button("b_drselfzb", "导入", this, &UserGroupsPage::import_group),
                          Stretch{}};
    cb_fz->setMinimumWidth(240);
    set_layout(this, Column{Row{"自定义指标分组：", cb_fz,
                                command_button("b_editfz", "编辑分组", this, &UserGroupsPage::edit_groups), Stretch{}},
                            grow(Row{grow(lb_save), commands})});
    on(cb_fz, &QComboBox::activated, this, &UserGroupsPage::show_group);
    on(lb_save, &QListWidget::itemClicked, this, &UserGroupsPage::choose_selected);
    lb_save->viewport()->installEventFilter(this);
}

bool UserGroupsPage::eventFilter(QObject* watched, QEvent* event) {
    // The list itself says nothing of a double click beside its lines.
    if (event->type() == QEvent::MouseButtonDblClick) guarded([this] { choose_selected(); });
    return Page::eventFilter(watched, event);
}

void UserGroupsPage::refill() {
    const int remembered = cb_fz->currentIndex();
    cb_fz->clear();
    cb_fz->addItems(group_captions(indicators_.indicator_collection.user_groups));
    if (remembered >= 0 && remembered < cb_fz->count()) cb_fz->setCurrentIndex(remembered);
    show_group();
}

IndicatorGroup& UserGroupsPage::current_group() {
    return indicators_.user_group(cb_fz->currentIndex());
}

int UserGroupsPage::required_line(const QString& none_selected) const {
    if (lb_save->selectedItems().isEmpty()) throw Error(none_selected);
    return lb_save->row(lb_save->selectedItems().first());
}

void UserGroupsPage::show_group() {
    lb_save->clear();
    if (cb_fz->currentIndex() < 0) return;
    lb_save->addItems(current_group().lines());
    lb_save->setCurrentRow(0);
}

void UserGroupsPage::choose_selected() {
    const int line = required_line("请在列表框中单击你要输入的内容");
    emit chosen(current_group().items.at(line));
}

void UserGroupsPage::announce_change() {
    emit indicators_.core.broadcasts.broadcast_message(WM_USER_INDICATORS_CHANGED);
}

void UserGroupsPage::add() {
    current_group().require_room();
    if (const auto indicator = Tf_addselfzb(indicators_, this).edit("添加自定义指标")) {
        indicators_.add_user_indicator(cb_fz->currentIndex(), *indicator);
        lb_save->setCurrentRow(lb_save->count() - 1);
    }
}

void UserGroupsPage::modify() {
    const int line = required_line("请先在列表中点击你要修改的指标，再点击修改按钮。");
    if (const auto edited = Tf_addselfzb(indicators_, this).edit("修改自定义指标", current_group().items.at(line))) {
        current_group().items.at(line) = *edited;
        announce_change();
        lb_save->setCurrentRow(line);
    }
}

void UserGroupsPage::remove() {
    const int line = required_line("请先在列表中点击你要删除的指标，再点击删除按钮。");
    auto& items = current_group().items;
    items.erase(items.begin() + line);
    announce_change();
    lb_save->setCurrentRow(line - 1);
}

void UserGroupsPage::edit_as_text() {
    if (const auto lines = ask_lines(this, "简易编辑", current_group().lines())) {
        replace_indicators(parse_indicator_lines(*lines));
    }
}

void UserGroupsPage::edit_groups() {
    tzbcollect& collection = indicators_.indicator_collection;
    if (const auto captions = ask_lines(this, "编辑分组", group_captions(collection.user_groups))) {
        collection.regroup(*captions);
        announce_change();
    }
}

void UserGroupsPage::export_group() {
    const FileRequest request{"保存自定义指标", indicator_files, indicators_.core.path("save"), ".txt"};
    if (const auto path = choose_file_to_save(this, request)) write_lines(*path, lines_of(lb_save));
}

void UserGroupsPage::import_group() {
    const FileRequest request{" 打开自定义指标存储文件", indicator_files, indicators_.core.path("save")};
    if (const auto path = choose_file_to_open(this, request)) replace_indicators(read_exported_indicators(*path));
}

void UserGroupsPage::replace_indicators(const std::vector<IndicatorEntry>& indicators) {
    IndicatorGroup& target = current_group();
    const auto fitting = std::min<std::ptrdiff_t>(std::ssize(indicators), max_group_indicators);
    target.items.assign(indicators.begin(), indicators.begin() + fitting);
    announce_change();
    if (fitting < std::ssize(indicators)) target.require_room();
}

}  // namespace lumora
