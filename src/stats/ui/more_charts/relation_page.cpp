#include "stats/ui/more_charts/relation_page.h"

#include <QGroupBox>

#include "formula/formula_texts.h"
#include "indicators/ui/choose_values.h"
#include "indicators/ui/dissection/dissect.h"
#include "indicators/ui/indicator_chooser.h"
#include "platform/error.h"
#include "platform/files.h"
#include "platform/text.h"
#include "platform/ui/boxes.h"
#include "stats/ui/more_charts/association_dialog.h"
#include "widgets/colours.h"

namespace lumora::stats {
namespace {

constexpr int highest_offered_number = 49;
constexpr std::array slot_captions{"指标一", "指标二", "指标三"};

Cell relation_cell(const Relation& relation, int row, int column) {
    const int in_half = column % relation.half_width();
    if (in_half == 0) return {relation.text(row, column), QColor(210, 250, 186), colours::red};
    return {relation.text(row, column), in_half % 2 == 1 ? QColor(138, 237, 156) : QColor(162, 222, 223),
            colours::black};
}

}  // namespace

RelationPage::RelationPage(Indicators& indicators) : indicators_(indicators), core_(indicators.core) {
    QPushButton* b_glfx_ok = button("b_glfx_ok", "确定");
    Column slot_rows;
    for (int index = 0; index < std::ssize(slots_); ++index) slot_rows.add(make_slot_row(index));
    QGroupBox* conditions =
        group("本期系列的关联条件", Column{make_pattern_row(), Row{grow(slot_rows), Column{Stretch{}, b_glfx_ok}}});
    QLabel* l_hint = label("l_hint", "双击图表的某一列，进入详细分析");
    set_text_colour(l_hint, colours::red);
    set_layout(this, Column{Row{grow(conditions), group("下期系列的操作", make_operations())}, grow(sg_glfx),
                            Row{l_glfx, Stretch{}, l_hint}});

    on_click(b_glfx_ok, this, [this] {
        for (IndicatorSlot& slot : slots_) slot.takes_part = slot.tick->isChecked();
        invalidate();
    });
    on(sg_glfx, &TableView::cell_chosen, this, &RelationPage::dissect_column);
}

LayoutItem RelationPage::make_pattern_row() {
    QStringList numbers{"all"};
    for (int number = 0; number <= highest_offered_number; ++number) numbers << inttostr2(number);
    cb_glfx_qhw->insertItem(0, "all");
    cb_glfx_qhw->setCurrentIndex(0);

    Grid row;
    int column = 0;
    const auto add = [&](const QString& caption, QComboBox* combo) {
        row.add(caption, 0, column).add(combo, 1, column);
        ++column;
        on(combo, &QComboBox::currentIndexChanged, this, &Page::invalidate);
        return combo;
    };
    for (int position = 1; position <= max_positions; ++position) {
        cb_glfx[position - 1] =
            add(QString("第%1位").arg(position), combo_box(QString("cb_glfx_%1").arg(position), numbers));
    }
    add("期号尾", cb_glfx_qhw);
    row.add(cb_glfx_bdw, 1, column);
    on_click(cb_glfx_bdw, this, &Page::invalidate);
    return Row{row, Stretch{}};
}

LayoutItem RelationPage::make_slot_row(int index) {
    const QString stem = QString("glfx_zb%1").arg(index + 1);
    IndicatorSlot& slot = slots_[index];
    slot.tick = check_box("cb_" + stem, slot_captions[index]);
    slot.formula = line_edit("e_" + stem + "_choice");
    slot.values_shown = line_edit("e_" + stem + "_qz");
    slot.values_shown->setReadOnly(true);
    QPushButton* b_choice = button("b_" + stem + "_choice", "选择");
    QPushButton* b_values = button("b_" + stem + "_qz", "取值");
    QWidget* details = panel(Row{grow(slot.formula), b_choice, grow(slot.values_shown), b_values});
    details->setEnabled(false);

    connect(slot.tick, &QCheckBox::toggled, details, &QWidget::setEnabled);
    on_click(b_choice, this, [this, &slot] {
        if (const auto chosen = choose_indicator(indicators_, this)) slot.formula->setText(chosen->code);
    });
    on_click(b_values, this, [this, &slot] { pick_values(slot); });
    return Row{slot.tick, grow(details)};
}

LayoutItem RelationPage::make_operations() {
    QPushButton* b_glfx_tj = button("b_glfx_tj", "关联统计");
    QPushButton* b_glfx_next_dc = button("b_glfx_next_dc", "导出下期系列开奖数据");
    on_click(b_glfx_tj, this, [this] { f_gltj.get(core_, this).show_for(chosen_pattern()); });
    on_click(b_glfx_next_dc, this, &RelationPage::export_followers);
    QWidget* next_indicator =
        hidden(panel(Row{"下期系列的指标", line_edit("e_glfx_next_choice"), button("b_glfx_next_choice", "选择"),
                         button("b_glfx_next_px", "剖析")}));
    return Column{b_glfx_tj, b_glfx_next_dc, next_indicator, Stretch{}};
}

DrawPattern RelationPage::chosen_pattern() const {
    DrawPattern pattern{.any_position = cb_glfx_bdw->isChecked(), .draw_tail = try_int(cb_glfx_qhw->currentText())};
    std::ranges::transform(cb_glfx, pattern.position_values.begin(),
                           [](const QComboBox* combo) { return try_int(combo->currentText()); });
    return pattern;
}

std::vector<RelationIndicator> RelationPage::compile_slots() const {
    std::vector<RelationIndicator> taking_part;
    for (const IndicatorSlot& slot : slots_) {
        if (!slot.tick->isChecked() && !slot.takes_part) continue;
        Formula formula = Formula::require(slot.formula->text().trimmed(), core_, slot.tick->text() + "输入有误或为空");
        if (slot.takes_part) taking_part.push_back({std::move(formula), slot.values});
    }
    return taking_part;
}

void RelationPage::refill() {
    Relation found(core_, chosen_pattern(), compile_slots());
    relation_ = std::move(found);
    core_.working_set.last();
    sg_glfx->set_contents(relation_.headings(), relation_.row_count(),
                          [this](int row, int column) { return relation_cell(relation_, row, column); });
    sg_glfx->fit_columns();
    for (int column = 0; column < relation_.headings().size(); ++column) {
        widen_column(sg_glfx, column, column % relation_.half_width() == 0 ? "  2008001  " : " 红号一 ");
    }
    l_glfx->setText(relation_.summary());
    show_last_row(sg_glfx);
}

void RelationPage::pick_values(IndicatorSlot& slot) {
    const QString formula = remove_blanks(slot.formula->text());
    if (formula.isEmpty()) throw Error("请先选择指标");
    core_.working_set.last();
    const std::optional<tselfzbnode> chosen =
        choose_values(indicators_, this,
                      {.formula = formula, .name = formula, .offer_tolerance = false, .compile_failure = "公式有误"});
    if (!chosen) return;
    slot.values = chosen->values;
    slot.values_shown->setText(join(slot.values, "", [](int value) { return QString::number(value) + "  "; }));
}

void RelationPage::dissect_column(const QModelIndex& cell) {
    if (cell.column() % relation_.half_width() == 0) return;
    Relation::Series series = relation_.series(cell.column());
    dissect_rows(indicators_, this, QString(relation_.headings()[cell.column()]), std::move(series.draws),
                 std::move(series.values));
}

void RelationPage::export_followers() {
    const auto path = choose_file_to_save(this, {"导出到文本文件", "文本文件(*.txt)|*.txt", {}, ".txt"});
    if (path) write_lines(*path, relation_.export_lines());
}

}  // namespace lumora::stats
