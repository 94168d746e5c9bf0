#include "combine/ui/bets/bet_dialogs.h"

#include <QGroupBox>
#include <QHeaderView>

#include "combine/bets/bet_text.h"
#include "combine/bets/bet_tools.h"
#include "combine/ui/bets/bet_grid.h"
#include "indicators/ui/small_dialogs.h"
#include "platform/error.h"
#include "platform/files.h"
#include "platform/text.h"
#include "platform/ui/boxes.h"
#include "widgets/list_editing.h"

namespace lumora {
namespace {

const QStringList separators{"无", "空格", ",", "+", "-", ":"};

QString separator_of(const QComboBox* combo) {
    return combo->currentIndex() == 0 ? "" : combo->currentIndex() == 1 ? " " : combo->currentText();
}

QStringList trimmed(QStringList lines) {
    for (QString& line : lines) line = line.trimmed();
    return lines;
}

class Tf_zh_gs : public Dialog {
public:
    Tf_zh_gs(int& per_row, QWidget* parent) : Dialog("f_zh_gs", "组号格式", parent), per_row_(per_row) {
        set_content(Row{"每排", e_per_row, "注组号"});
    }

protected:
    bool confirm() override {
        per_row_ = to_int(e_per_row->text(), 1, max_bets);
        return true;
    }

private:
    int& per_row_;
    QLineEdit* e_per_row = line_edit("e_per_row", QString::number(per_row_));
};

}  // namespace

Tf_printzh::Tf_printzh(QWidget* parent)
    : Dialog("f_printzh", "输出组号", parent),
      cb_redandred(combo_box("cb_redandred", separators, 1)),
      cb_redandblue(combo_box("cb_redandblue", separators, 5)) {
    set_content(Form{{"号码之间以", cb_redandred, "隔开"}, {"主区与副区之间以", cb_redandblue, "隔开"}});
}

QString Tf_printzh::number_separator() const {
    return separator_of(cb_redandred);
}

QString Tf_printzh::zone_separator() const {
    return separator_of(cb_redandblue);
}

bool ask_bets_per_row(QWidget* parent, int& per_row) {
    return Tf_zh_gs(per_row, parent).ask();
}

Tf_zq_lczh::Tf_zq_lczh(QWidget* parent) : Dialog("f_zq_lczh", "滤除组号", parent) {
    set_content(Column{label("l_hint", "要滤除的组号列表："),
                       grow(Row{grow(m_delete), Column{b_load, b_save, b_clear, b_hint, Stretch{}}})});
    prefer_size(420, 420);
    on_click(b_load, this, &Tf_zq_lczh::load);
    on_click(b_save, this, &Tf_zq_lczh::save);
    on_click(b_clear, m_delete, &QPlainTextEdit::clear);
    on_click(b_hint, this, &Tf_zq_lczh::show_format_hint);
}

bool Tf_zq_lczh::ask_for_width(int width) {
    width_ = width;
    return ask();
}

QStringList Tf_zq_lczh::lines() const {
    return split_lines(m_delete->toPlainText());
}

QStringList Tf_zq_lczh::get_bet_lines() const {
    QStringList bets;
    for (const QString& line : lines()) bets << digits_of_line(line);
    bets.removeAll(QString());
    return bets;
}

void Tf_zq_lczh::load() {
    const auto path = choose_file_to_open(this, {" 打开要滤除的组号存储文件", "组号文件(*.txt)|*.txt"});
    if (path) m_delete->setPlainText(trimmed(chosen_text_lines(this, *path)).join('\n'));
}

void Tf_zq_lczh::save() {
    const auto path = choose_file_to_save(
        this, {.title = "保存要滤除的组号", .filter = "要滤除的组号文件(*.txt)|*.txt", .extension = ".txt"});
    if (path) write_lines(*path, trimmed(lines()));
}

void Tf_zq_lczh::show_format_hint() {
    QStringList example;
    for (int number = 1; number <= width_; ++number) example << inttostr2(number);
    show_hint(this, {"号码组格式如：" + example.join(' ') + "，当输完一条组号，可按回车键换行输入下一条组号。"},
              "滤除组号输入提示");
}

Tf_lcfslh::Tf_lcfslh(QWidget* parent) : Dialog("f_lcfslh", "滤除操作", parent) {
    set_content(Column{"输入要滤除的复式邻号（不同的复式请按回连键换行）", grow(m_strings)}, b_clear);
    on_click(b_clear, m_strings, &QPlainTextEdit::clear);
}

QStringList Tf_lcfslh::lines() const {
    return split_lines(m_strings->toPlainText());
}

Tf_jqys::Tf_jqys(const Game& game, QWidget* parent) : Dialog("f_jqys", "交集运算", parent), game_(game) {
    lay_out();
    prefer_size(760, 480);
    on_click(b_add, this, &Tf_jqys::add_file);
    on_click(b_modify, this, &Tf_jqys::change_file);
    on_click(b_delete, this, [this] { qDeleteAll(lb_files->selectedItems()); });
    on_click(b_clear, lb_files, &QListWidget::clear);
    on_click(b_up, this, [this] { move_selected_line(lb_files, -1); });
    on_click(b_down, this, [this] { move_selected_line(lb_files, 1); });
    on_click(b_start, this, &Tf_jqys::compute);
}

void Tf_jqys::lay_out() {
    Row choices;
    int operation = 0;
    for (QRadioButton* choice : {radio("rb_jq", "交集", true), radio("rb_pq", "并集"), radio("rb_ja", "加集"),
                                 radio("rb_cq", "差集（从上往下减）")}) {
        operations_.addButton(choice, operation++);
        choices.add(choice);
    }
    // A table, not a text field: the result can have a million lines.
    sg_result->horizontalHeader()->hide();
    sg_result->horizontalHeader()->setStretchLastSection(true);
    sg_result->setShowGrid(false);
    const Column files{"需要运算的文件（文件格式请与vude中保存组号的格式一样）",
                       grow(Row{grow(lb_files), Column{b_add, b_modify, b_delete, b_clear, b_up, b_down, Stretch{}}}),
                       group("运算方式", choices)};
    set_content(Row{grow(files, 3), grow(Column{"运算后的结果", grow(sg_result), l_result_count}, 2)}, b_start);
    b_ok->setText("结果转至投注   ");
}

bool Tf_jqys::confirm() {
    // A stray Enter would otherwise replace the user's bets by nothing.
    if (!result_) throw Error("还没有运算结果，请先点击“开始运算”。");
    return true;
}

void Tf_jqys::add_file() {
    if (const auto path = choose_file_to_open(this, {" 打开", bet_file_filter})) lb_files->addItem(*path);
}

void Tf_jqys::change_file() {
    if (lb_files->selectedItems().isEmpty()) return;
    if (const auto path = choose_file_to_open(this, {" 打开", bet_file_filter}))
        lb_files->currentItem()->setText(*path);
}

QStringList Tf_jqys::bets_of_file(const QString& path) {
    if (!QFile::exists(path)) throw Error("文件" + path + "不存在！");
    try {
        // The lines are kept as they stand.
        const QStringList lines = chosen_text_lines(this, path);
        return game_.is_lotto ? lines : lines.join(' ').simplified().split(' ', Qt::SkipEmptyParts);
    } catch (const Error&) {
        throw Error("运算过程中出现错误！");
    }
}

void Tf_jqys::compute() {
    const QStringList files = lines_of(lb_files);
    QStringList lines = files.isEmpty() ? QStringList() : bets_of_file(files.first());
    for (const QString& file : files.mid(1))
        combine_lines(lines, bets_of_file(file), SetOperation(operations_.checkedId()));
    result_ = lines;
    sg_result->set_contents({""}, int(lines.size()),
                            [lines](int row, int) { return Cell{.text = lines[row], .alignment = Qt::AlignLeft}; });
    l_result_count->setText("注数：" + QString::number(lines.size()));
}

}  // namespace lumora
