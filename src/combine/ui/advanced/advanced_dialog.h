#pragma once

#include "combine/advanced/advanced_condition.h"
#include "indicators/ui/dissection/dissect.h"
#include "widgets/check_list.h"
#include "widgets/controls.h"
#include "widgets/dialog.h"

namespace lumora {

/// The frame of the four advanced dialogs: a kind's editors at the left, the rows made with them at the right.
class AdvancedDialog : public Dialog {
public:
    /// Shows the dialog modally on a row of the page, and after 确定 stores the result in it.
    bool edit(tfuncpart_data& row);

protected:
    AdvancedDialog(const QString& name, const QString& caption, Indicators& indicators, QWidget* parent);

    /// Lays out the dialog around the kind's editors. `import_button`, if any, stands beside 保存 and 调出.
    void set_editors(const LayoutItem& editors, QPushButton* import_button = nullptr);

    /// The row that the editors describe. Throws what is missing, in a message that starts with `verb`.
    virtual AdvancedRow edited_row(const QString& verb) const = 0;
    /// Puts a row, given without its ";", back into the editors; a row of another kind leaves them alone.
    virtual void show_row(const QString& text) = 0;
    virtual void reset_editors() = 0;
    /// What 过滤助手 dissects.
    virtual FormulaToDissect analysis() const = 0;

    /// 保留 and 滤除 under a heading, for the kinds that have them.
    LayoutItem keep_or_remove(const QString& heading);
    /// The row with its letter, "K-" or "D-", and for 滤除 the opposite formula.
    AdvancedRow kept_or_removed(const QString& text, const QString& formula) const;
    void show_letter(const QString& letter);

    /// The ticked items joined by commas; throws `complaint` when there is none.
    static QString ticked_texts(const CheckList* list, const QString& complaint);
    static void tick_texts(CheckList* list, const QString& counts);
    /// Asks for a bet file and adds the row of each of its runs of digits.
    void import_rows(
        const CheckList* counts,
        const std::function<std::optional<AdvancedRow>(const QString& bet, const QString& counts)>& row_of);
    void require_selected_row(const QString& purpose) const;

    Indicators& indicators_;

private:
    AdvancedCondition condition() const;
    void show_condition(const AdvancedCondition& condition);
    void require_room(qsizetype added) const;
    void append(const AdvancedRow& row);
    void show_position(int row);
    void show_selected();
    void replace_selected();
    void delete_selected();
    void save();
    void load();

    QListWidget* lb_rows = list_box("lb_rows");
    QLabel* l_total = label("l_total", "0/0");
    QPushButton* b_add = button("b_add", "添加=>");
    QPushButton* b_replace = button("b_replace", "替换>=");
    QPushButton* b_delete = button("b_delete", "删除<=");
    QPushButton* b_clear = button("b_clear", "全删<<");
    QPushButton* b_advance = button("b_advance", "高级");
    QCheckBox* cb_rc = check_box("cb_rc", {});
    QSpinBox* e_rc_from = spin_box("e_rc_from", 0, 10000, 0);
    QSpinBox* e_rc_to = spin_box("e_rc_to", 0, 10000, 0);
    QPushButton* b_save = button("b_save", "保存");
    QPushButton* b_load = button("b_load", "调出");
    QRadioButton* rb_retain = nullptr;
    QRadioButton* rb_delete = nullptr;
};

/// The dialog for rows with this caption; null when there is none.
AdvancedDialog* make_advanced_dialog(const QString& caption, Indicators& indicators, QWidget* parent);

}  // namespace lumora
