#pragma once

#include <QButtonGroup>

#include "core/core.h"
#include "maintenance/playway.h"
#include "widgets/controls.h"
#include "widgets/dialog.h"

namespace lumora::maintenance {

/// The user's own list of play-ways, opened on the current one. The list is saved however the dialog closes.
class Tf_playway : public Dialog {
public:
    Tf_playway(Core& core, QWidget* parent);

    Playway playway() const { return {e_name->text().trimmed(), e_site->text().trimmed()}; }

    void done(int result) override;

protected:
    bool confirm() override;

private:
    void show_selected();
    /// The selected row; without one, throws the message for the operation `verb`.
    int selected_row(const QString& verb) const;
    void move_selected(const QString& verb, int step);

    Core& core_;
    QListWidget* lb_playways = list_box("lb_playways");
    QLineEdit* e_name = line_edit("e_name");
    QLineEdit* e_site = line_edit("e_site");
    QPushButton* b_add = button("b_add", "添加");
    QPushButton* b_modify = button("b_modify", "修改");
    QPushButton* b_delete = button("b_delete", "删除");
    QPushButton* b_up = button("b_up", "上移");
    QPushButton* b_down = button("b_down", "下移");
};

/// Chooses the order (perm) of the numbers within a draw.
class Tf_perm_style : public Dialog {
public:
    Tf_perm_style(bool sorted, QWidget* parent);

    bool sorted() const { return rb_zx->isChecked(); }

private:
    QRadioButton* rb_dx = radio("rb_dx", "单选排列方式，即按开奖号码实际顺序排列");
    QRadioButton* rb_zx = radio("rb_zx", "组选排列方式，即按从小到大方式排列");
};

/// Selects one of the ready play modes, opened on the last choice.
class Tf_playsel : public Dialog {
public:
    Tf_playsel(const Core& core, QWidget* parent);

    /// An index into `play_modes`.
    int choice() const { return radios_.checkedId(); }

private:
    QButtonGroup radios_;
};

}  // namespace lumora::maintenance
