#include "maintenance/ui/playway_dialogs.h"

#include <QGroupBox>

#include "platform/error.h"
#include "widgets/list_editing.h"

namespace lumora::maintenance {

Tf_playway::Tf_playway(Core& core, QWidget* parent)
    : Dialog("f_playway", "玩法设置(双击列表可进行快速选择)", parent), core_(core) {
    set_content(Row{grow(lb_playways), Column{"玩法名称", e_name, "数据位置", e_site, Space{8},
                                              Grid{{b_add, b_modify}, {b_up, b_down}, {b_delete}}, Stretch{}}});
    lb_playways->addItems(load_playway_lines(core.program_folder));
    lb_playways->setFocus();

    on(lb_playways, &QListWidget::itemSelectionChanged, this, &Tf_playway::show_selected);
    on(lb_playways, &QListWidget::itemClicked, this, &Tf_playway::show_selected);
    on(lb_playways, &QListWidget::itemDoubleClicked, this, &Dialog::accept);
    on_click(b_add, this, [this] { lb_playways->addItem(playway().line()); });
    on_click(b_modify, this, [this] { lb_playways->item(selected_row("修改"))->setText(playway().line()); });
    on_click(b_delete, this, [this] { delete lb_playways->takeItem(selected_row("删除")); });
    on_click(b_up, this, [this] { move_selected("上移", -1); });
    on_click(b_down, this, [this] { move_selected("下移", 1); });

    const QString site = core.type_settings().str_playway_site;
    e_site->setText(site);
    const QStringList lines = lines_of(lb_playways);
    const auto current =
        std::ranges::find(lines, site, [](const QString& line) { return Playway::of_line(line).site; });
    if (current != lines.end()) lb_playways->setCurrentRow(int(current - lines.begin()));
}

void Tf_playway::show_selected() {
    const auto selected = lb_playways->selectedItems();
    if (selected.isEmpty()) return;
    const Playway shown = Playway::of_line(selected.first()->text());
    e_name->setText(shown.name);
    e_site->setText(shown.site);
}

int Tf_playway::selected_row(const QString& verb) const {
    if (lb_playways->selectedItems().isEmpty()) throw Error("请先在左边列表中选中要" + verb + "的条目！");
    return lb_playways->currentRow();
}

void Tf_playway::move_selected(const QString& verb, int step) {
    selected_row(verb);
    move_selected_line(lb_playways, step);
}

bool Tf_playway::confirm() {
    const tcpstyle& type = core_.type();
    if (playway().site.isEmpty()) throw Error("数据位置文本框内不能为空!");
    if (!fits_type(playway().site, type)) {
        throw Error(QString("数据位置应为1至8个位置（1至%1），其后可跟“+”及至多8个位置。")
                        .arg(type.main_count + type.extra_count));
    }
    return true;
}

void Tf_playway::done(int result) {
    guarded([this] { save_playway_lines(core_.program_folder, lines_of(lb_playways)); });
    Dialog::done(result);
}

Tf_perm_style::Tf_perm_style(bool sorted, QWidget* parent) : Dialog("f_perm_style", "开奖号码排列顺序设置", parent) {
    set_content(Column{rb_dx, rb_zx});
    (sorted ? rb_zx : rb_dx)->setChecked(true);
}

Tf_playsel::Tf_playsel(const Core& core, QWidget* parent) : Dialog("f_playsel", "玩法选择", parent) {
    constexpr int columns = 4;
    Grid grid;
    int choice = 0;
    for (const PlayMode& mode : play_modes(core.type())) {
        QRadioButton* option = radio(mode.radio_name, mode.playway.name);
        option->setEnabled(fits_type(mode.playway.site, core.type()));
        radios_.addButton(option, choice);
        option->setChecked(choice == 0 || (choice == core.type_settings().b_playsel && option->isEnabled()));
        grid.add(option, choice / columns, choice % columns);
        ++choice;
    }
    set_content(Column{group({}, grid), hidden(radio("rb_rx", "任选")), hidden(radio("rb_rx1", "任选一"))});
}

}  // namespace lumora::maintenance
