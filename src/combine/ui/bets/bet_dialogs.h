#pragma once

#include <QButtonGroup>
#include <optional>

#include "core/game.h"
#include "widgets/controls.h"
#include "widgets/dialog.h"
#include "widgets/table.h"

// The dialogs of the bet tools. Keep them in a `Lazy`, and they keep what was entered.
namespace lumora {

/// Chooses the separators for printing bets (zh).
class Tf_printzh : public Dialog {
public:
    explicit Tf_printzh(QWidget* parent);

    QString number_separator() const;
    QString zone_separator() const;

private:
    QComboBox* cb_redandred;
    QComboBox* cb_redandblue;
};

/// Asks how many bets of a digit game go on one line (the dialog f_zh_gs), and stores the answer.
bool ask_bets_per_row(QWidget* parent, int& per_row);

/// Takes the bets to remove (lc), one a line.
class Tf_zq_lczh : public Dialog {
public:
    explicit Tf_zq_lczh(QWidget* parent);

    /// Shows the dialog modally; its hint speaks of bets of `width` numbers.
    bool ask_for_width(int width);

    QStringList lines() const;
    /// The digits of each line that has any.
    QStringList get_bet_lines() const;

private:
    void load();
    void save();
    void show_format_hint();

    int width_ = 0;
    QPlainTextEdit* m_delete = memo("m_delete");
    QPushButton* b_load = button("b_load", "载入");
    QPushButton* b_save = button("b_save", "保存");
    QPushButton* b_clear = button("b_clear", "清空");
    QPushButton* b_hint = button("b_hint", "提示");
};

/// Takes strings of numbers (fs), whose neighbouring numbers (lh) make the bets to remove (lc).
class Tf_lcfslh : public Dialog {
public:
    explicit Tf_lcfslh(QWidget* parent);

    QStringList lines() const;

private:
    QPlainTextEdit* m_strings = memo("m_strings");
    QPushButton* b_clear = button("b_clear", "清空");
};

/// Set operations (jqys) on bet files. 结果转至投注 accepts it.
class Tf_jqys : public Dialog {
public:
    /// In a digit game a line holds several bets, and each counts on its own.
    Tf_jqys(const Game& game, QWidget* parent);

    /// One bet a line.
    QStringList result_lines() const { return result_.value_or(QStringList()); }

protected:
    bool confirm() override;

private:
    void lay_out();
    void add_file();
    void change_file();
    void compute();
    QStringList bets_of_file(const QString& path);

    const Game& game_;
    std::optional<QStringList> result_;  ///< nothing before the first 开始运算

    QListWidget* lb_files = list_box("lb_files");
    QPushButton* b_add = button("b_add", "添加");
    QPushButton* b_modify = button("b_modify", "修改");
    QPushButton* b_delete = button("b_delete", "删除");
    QPushButton* b_clear = button("b_clear", "清空");
    QPushButton* b_up = button("b_up", "上移");
    QPushButton* b_down = button("b_down", "下移");
    QButtonGroup operations_;
    QPushButton* b_start = button("b_start", "开始运算");
    TableView* sg_result = new TableView("sg_result");
    QLabel* l_result_count = label("l_result_count", "注数：");
};

}  // namespace lumora
