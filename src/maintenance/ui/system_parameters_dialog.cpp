#include "maintenance/ui/system_parameters_dialog.h"

#include <QGroupBox>

#include "platform/error.h"
#include "widgets/input_dialogs.h"

namespace lumora::maintenance {
namespace {

constexpr int shortest_interval = 10;

}  // namespace

Tf_sysparamset::Tf_sysparamset(tcpdatainfo& datainfo, Tab tab, QWidget* parent)
    : Dialog("f_sysparamset", "系统参数设置", parent), datainfo_(datainfo) {
    lay_out(tab);
    cb_vidoz_allow->setChecked(datainfo.b_allow != 0);
    e_vidoz_interval->setEnabled(datainfo.b_allow != 0);
    e_vidoz_interval->setValue(datainfo.i_interval / 1000);
    cb_auto_gxsjq->setChecked(datainfo.b_auto_gxsjq == 1);
    cb_fs_auto->setChecked(datainfo.b_deliver_auto != 0);
    const int key = datainfo.b_deliver_button_set;
    (key == 0 ? rb_fs_ctrenter : key == 1 ? rb_fs_enter : rb_fs_alts)->setChecked(true);
    QStringList titles = datainfo.str_deliver_qqlist.split('\\');
    titles.removeLast();
    lb_fs->addItems(titles);

    connect(cb_vidoz_allow, &QCheckBox::toggled, e_vidoz_interval, &QWidget::setEnabled);
    on_click(b_fs_add, this, &Tf_sysparamset::add_window_title);
    on_click(b_fs_delete, this, [this] { qDeleteAll(lb_fs->selectedItems()); });
    on_click(b_fs_clear, this, [this] { lb_fs->clear(); });
}

void Tf_sysparamset::lay_out(Tab tab) {
    e_vidoz_interval->setSingleStep(10);
    lb_fs->setSelectionMode(QAbstractItemView::ExtendedSelection);
    QTabWidget* pages = tabs("pc_parameters");
    add_page(pages, "ts_gx", "更新设置",
             panel(Column{Row{cb_vidoz_allow, e_vidoz_interval, "秒", Stretch{}}, cb_auto_gxsjq, Stretch{}}, 12));
    add_page(pages, "ts_fs", "计划群发设置",
             panel(Column{cb_fs_auto, group("发送按钮设置", Row{rb_fs_ctrenter, rb_fs_enter, rb_fs_alts}),
                          "要发送的qq或qq群列表：",
                          grow(Row{grow(lb_fs), Column{b_fs_add, b_fs_delete, b_fs_clear, Stretch{}}})},
                   12));
    pages->setCurrentIndex(int(tab));
    set_content(pages, b_defaults);
}

void Tf_sysparamset::add_window_title() {
    const QString title = ask_edit(this, "添加要发送的qq或qq群名称", "qq或qq群名称：").value_or(QString()).trimmed();
    // The separator would split the name into two, and a plan could then go to the wrong window.
    if (title.contains('\\')) throw Error("名称中不能含有“\\”");
    if (!title.isEmpty()) lb_fs->addItem(title);
}

bool Tf_sysparamset::confirm() {
    if (e_vidoz_interval->value() < shortest_interval) {
        e_vidoz_interval->setValue(shortest_interval);
        throw Error("更新间隔不能少于10秒！");
    }
    datainfo_.b_allow = cb_vidoz_allow->isChecked();
    if (datainfo_.b_allow) datainfo_.i_interval = e_vidoz_interval->value() * 1000;
    datainfo_.b_auto_gxsjq = cb_auto_gxsjq->isChecked();
    datainfo_.b_deliver_auto = cb_fs_auto->isChecked();
    datainfo_.b_deliver_button_set = rb_fs_ctrenter->isChecked() ? 0 : rb_fs_enter->isChecked() ? 1 : 2;
    datainfo_.str_deliver_qqlist.clear();
    for (const QString& title : lines_of(lb_fs)) datainfo_.str_deliver_qqlist += title + '\\';
    return true;
}

}  // namespace lumora::maintenance
