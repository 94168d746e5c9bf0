#include "combine/ui/advanced/advanced_dialog.h"

#include <QGroupBox>
#include <QRegularExpression>

#include "platform/error.h"
#include "platform/files.h"
#include "platform/text.h"
#include "platform/ui/boxes.h"
#include "widgets/menu_button.h"

namespace lumora {
namespace {

constexpr const char* fsf_filter = "过滤设置文件(*.fsf)|*.fsf";
constexpr int formula_role = Qt::UserRole;

void put(QListWidgetItem* item, const AdvancedRow& row) {
    item->setText(row.text);
    item->setData(formula_role, row.formula);
}

}  // namespace

AdvancedDialog::AdvancedDialog(const QString& name, const QString& caption, Indicators& indicators, QWidget* parent)
    : Dialog(name, caption, parent), indicators_(indicators) {
    QMenu* pm1 = button_menu("pm1", b_advance);
    on_click(add_action(pm1, "n_analyse", "过滤助手"), this, [this] {
        FormulaToDissect request = analysis();
        request.offer_filter = false;
        dissect_formula(indicators_, this, request);
    });
    on_click(b_add, this, [this] {
        require_room(1);
        append(edited_row("添加条件"));
    });
    on_click(b_replace, this, &AdvancedDialog::replace_selected);
    on_click(b_delete, this, &AdvancedDialog::delete_selected);
    on_click(b_clear, this, [this] {
        lb_rows->clear();
        show_position(-1);
    });
    on_click(b_save, this, &AdvancedDialog::save);
    on_click(b_load, this, &AdvancedDialog::load);
    on(lb_rows, &QListWidget::itemSelectionChanged, this, &AdvancedDialog::show_selected);
    on(lb_rows, &QListWidget::itemClicked, this, &AdvancedDialog::show_selected);
}

void AdvancedDialog::set_editors(const LayoutItem& editors, QPushButton* import_button) {
    const Column commands{Stretch{}, b_add, b_replace, b_delete, b_clear, b_advance, Stretch{}};
    const Column rows{grow(lb_rows), Row{"当前序号/总数：", l_total, Stretch{}}};
    Row strip{cb_rc, e_rc_from, "<=本级容错<=", e_rc_to, Space{12}, b_save, b_load};
    if (import_button) strip.add(import_button);
    set_content(group("高级条件设置", Row{grow(editors), commands, grow(rows)}), strip);
    b_cancel->setText("关闭");
    prefer_size(820, 480);
}

bool AdvancedDialog::edit(tfuncpart_data& row) {
    AdvancedCondition shown = condition();
    shown.parse(row.value_text, row.formula);
    show_condition(shown);
    reset_editors();
    if (!ask()) return false;
    row.value_text = condition().condition_text();
    row.formula = condition().condition_formula();
    return true;
}

AdvancedCondition AdvancedDialog::condition() const {
    AdvancedCondition edited{.tolerant = cb_rc->isChecked(), .from = e_rc_from->text(), .to = e_rc_to->text()};
    for (int i = 0; i < lb_rows->count(); ++i)
        edited.rows.push_back({lb_rows->item(i)->text(), lb_rows->item(i)->data(formula_role).toString()});
    return edited;
}

void AdvancedDialog::show_condition(const AdvancedCondition& condition) {
    lb_rows->clear();
    for (const AdvancedRow& row : condition.rows) append(row);
    show_position(-1);
    cb_rc->setChecked(condition.tolerant);
    e_rc_from->setValue(condition.from.toInt());
    e_rc_to->setValue(condition.to.toInt());
}

void AdvancedDialog::require_room(qsizetype added) const {
    if (lb_rows->count() + added > max_advanced_lines)
        throw Error(QString("列表中最多只能有%1个条件。").arg(max_advanced_lines));
}

void AdvancedDialog::append(const AdvancedRow& row) {
    put(new QListWidgetItem(lb_rows), row);
    show_position(lb_rows->count() - 1);
}

void AdvancedDialog::show_position(int row) {
    l_total->setText(QString("%1/%2").arg(row + 1).arg(lb_rows->count()));
}

void AdvancedDialog::show_selected() {
    const auto selected = lb_rows->selectedItems();
    if (selected.isEmpty()) return;
    show_row(selected.first()->text().section(';', 0, 0));
    show_position(lb_rows->row(selected.first()));
}

void AdvancedDialog::require_selected_row(const QString& purpose) const {
    if (lb_rows->selectedItems().isEmpty()) throw Error("请先在右边列表中选择要" + purpose + "的条件。");
}

void AdvancedDialog::replace_selected() {
    require_selected_row("替换");
    put(lb_rows->currentItem(), edited_row("替换条件"));
}

void AdvancedDialog::delete_selected() {
    if (lb_rows->selectedItems().isEmpty()) return;
    const int row = lb_rows->currentRow();
    delete lb_rows->takeItem(row);
    lb_rows->setCurrentRow(std::min(row, lb_rows->count() - 1));
    show_selected();
    show_position(lb_rows->currentRow());
}

void AdvancedDialog::save() {
    // A name where the folder is expected is proposed as the file's name.
    const auto path = choose_file_to_save(this, {"保存文件", fsf_filter, windowTitle(), ".fsf"});
    if (path) write_lines(*path, condition().file_lines());
}

void AdvancedDialog::load() {
    if (const auto path = choose_file_to_open(this, {"打开文件", fsf_filter}))
        show_condition(AdvancedCondition::of_file(read_lines(*path)));
}

LayoutItem AdvancedDialog::keep_or_remove(const QString& heading) {
    rb_retain = radio("rb_retain", "保留", true);
    rb_delete = radio("rb_delete", "滤除");
    return Column{heading, panel(Row{rb_retain, rb_delete, "符合条件的投注", Stretch{}})};
}

AdvancedRow AdvancedDialog::kept_or_removed(const QString& text, const QString& formula) const {
    return rb_delete->isChecked() ? AdvancedRow{"D-" + text + ';', formula + "=0"}
                                  : AdvancedRow{"K-" + text + ';', formula};
}

void AdvancedDialog::show_letter(const QString& letter) {
    (letter == "D" ? rb_delete : rb_retain)->setChecked(true);
}

QString AdvancedDialog::ticked_texts(const CheckList* list, const QString& complaint) {
    if (list->checked_values().empty()) throw Error(complaint);
    return list->checked_texts().join(',');
}

void AdvancedDialog::tick_texts(CheckList* list, const QString& counts) {
    const QStringList ticked = counts.split(',');
    for (int row = 0; row < list->count(); ++row) list->set_checked(row, ticked.contains(list->item(row)->text()));
}

void AdvancedDialog::import_rows(
    const CheckList* counts, const std::function<std::optional<AdvancedRow>(const QString&, const QString&)>& row_of) {
    const QString count_text = ticked_texts(counts, "导入文件前请先选择好匹配个数!");
    const auto path = choose_file_to_open(this, {"打开文件", "投注结果文件(*.txt)|*.txt"});
    if (!path) return;
    static const QRegularExpression digits(R"(\A[0-9]+\z)");
    const QStringList bets = read_text_lines(*path).lines.join(' ').simplified().split(' ', Qt::SkipEmptyParts);
    std::vector<AdvancedRow> rows;
    for (const QString& bet : bets) {
        if (const auto row = digits.match(bet).hasMatch() ? row_of(bet, count_text) : std::nullopt)
            rows.push_back(*row);
        require_room(std::ssize(rows));
    }
    for (const AdvancedRow& row : rows) append(row);
    const qsizetype skipped = bets.size() - std::ssize(rows);
    if (skipped > 0) show_message(this, QString("有%1注无法识别，已跳过。").arg(skipped));
}

}  // namespace lumora
