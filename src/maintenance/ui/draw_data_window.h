#pragma once

#include <QDateEdit>
#include <QGroupBox>
#include <QTimeEdit>

#include "core/core.h"
#include "widgets/controls.h"
#include "widgets/dialog.h"
#include "widgets/number_fields.h"
#include "widgets/table.h"

namespace lumora::maintenance {

/// The draw data window (gxsjq: update the database): lists the stored draws, and adds, edits, imports and exports
/// them. Closing it rebuilds the working set.
class Tf_gxsjq : public Dialog {
    Q_OBJECT

public:
    Tf_gxsjq(Core& core, QWidget* parent);

    /// Shows the store as it now is, with its last draw selected.
    void fill_grid();

    void done(int result) override;

signals:
    /// The hidden online update asks for the notice, and goes on when the receiver returns.
    void notice_wanted(int timeout_ms);

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void lay_out();
    void connect_controls();
    void show_limits();
    void store_limits();

    void add_typed_draw();
    void add_picked_draw();
    void modify_draw();
    void delete_draw();
    void empty_store();
    void import_draws(bool overwrite);
    void export_draws();
    void update_online();
    void show_record(int number);

    Core& core_;

    TableView* sg_sjk = new TableView("sg_sjk");
    QPushButton* b_modify = button("b_modify", "修改");
    QPushButton* b_delete = button("b_delete", "删除");
    QPushButton* b_clear = button("b_clear", "清空");
    QPushButton* b_adddr = button("b_adddr", "追加导入");
    QPushButton* b_overlapdr = button("b_overlapdr", "覆盖导入");
    QPushButton* b_dc = button("b_dc", "导出");
    QPushButton* b_server1 = button("b_server1", "在线更新");
    QPushButton* b_online = hidden(button("b_online", "在线更新"));
    QLineEdit* e_timelimit = hidden(line_edit("e_timelimit", "60"));
    QPushButton* b_return = button("b_return", "返回");

    QGroupBox* gb_entry = nullptr;
    DrawNumberField* e_qs = new DrawNumberField("e_qs");
    NumbersField* e_zh = new NumbersField("e_zh", 1);
    QLabel* l_spec = label("l_spec");
    NumbersField* e_spec = new NumbersField("e_spec", 1);
    QDateEdit* e_date = named("e_date", new QDateEdit(QDate::currentDate()));
    QTimeEdit* e_time = named("e_time", new QTimeEdit(QTime::currentTime()));
    QPushButton* b_add = button("b_add", "添加");
    QPushButton* b_picadd = hidden(button("b_picadd", "图形化添加"));

    QCheckBox* cb_gxsjq_limit = check_box("cb_gxsjq_limit", "当超过");
    QSpinBox* e_over_qs = spin_box("e_over_qs", 1, 30000, 5000);
    QSpinBox* e_retain_qs = spin_box("e_retain_qs", 1, 30000, 500);
    QCheckBox* cb_gxsjq_overjq = check_box("cb_gxsjq_overjq", "与原有数据发生交集时，用下载数据进行覆盖");
};

}  // namespace lumora::maintenance
