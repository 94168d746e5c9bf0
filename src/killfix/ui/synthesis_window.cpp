#include "killfix/ui/synthesis_window.h"

#include <QHeaderView>
#include <QShowEvent>

#include "combine/ui/hand_over.h"
#include "killfix/ui/result_grid.h"
#include "platform/error.h"
#include "platform/text.h"
#include "platform/ui/boxes.h"
#include "platform/ui/spreadsheet.h"
#include "widgets/colours.h"
#include "widgets/command_button.h"
#include "widgets/component_lists.h"
#include "widgets/wait_window.h"

namespace lumora::killfix {
namespace {

using enum scheme_kind;

constexpr const char* next_draw = "预测期";
constexpr const char* default_width = "默认";
constexpr int first_list_column = 3;

Cell synthesis_list_cell(const Synthesis& synthesis, int row, int list) {
    std::vector<ListItem> items;
    for (const std::int32_t value : synthesis.values(row, list))
        items.push_back({synthesis.token(value), synthesis.is_drawn(row, value)});
    return list_cell(synthesis.list_text(row, list), colours::white, std::move(items),
                     QString(synthesis.token(0).size() + 1, '0'));
}

}  // namespace

Tf_fazh_set::Tf_fazh_set(QWidget* parent) : Dialog("f_fazh_set", "方案组合设置", parent) {
    for (int scheme = 1; scheme <= scheme_count; ++scheme) lb_using->addItem(QString("方案%1").arg(scheme));
    set_layout(this,
               Column{grow(component_lists(lb_using, lb_usable)),
                      Row{Stretch{}, command_button("b_close", "关闭", this, &QDialog::accept)}},
               12);
    prefer_size(420, 360);
}

void Tf_fazh_set::showEvent(QShowEvent* event) {
    if (!event->spontaneous()) {
        for (QListWidget* list : {lb_using, lb_usable}) list->setCurrentRow(0);
    }
    Dialog::showEvent(event);
}

std::vector<int> Tf_fazh_set::chosen_schemes() const {
    std::vector<int> schemes;
    for (QString line : lines_of(lb_using)) schemes.push_back(to_int(line.remove("方案")));
    return schemes;
}

SynthesisPage::SynthesisPage(const QString& key, SchemeStore& store, Combine& combine, Tf_fazh_set& choice)
    : store_(store), key_(key), combine_(combine), choice_(choice) {
    sg_lists->set_heading_colours(heading_fill, colours::black);
    on(sg_lists, &TableView::cell_pressed, this, &SynthesisPage::offer_text);
    on(cb_style, &QComboBox::activated, this, &SynthesisPage::refill);
}

void SynthesisPage::lead(SynthesisPage& other) {
    on_entered(cb_gsgs, this, [this, &other] {
        other.cb_gsgs->setEditText(cb_gsgs->currentText());
        compute();
    });
    on(cb_lbxs, &QComboBox::activated, this, [this, &other](int index) {
        other.cb_lbxs->setCurrentIndex(index);
        compute();
    });
}

void SynthesisPage::lay_out(const LayoutItem& draw_row) {
    const auto choose_schemes = [this] {
        choice_.exec();
        compute();
    };
    const QString b = "b_" + key_;
    indicator_fields_ << panel(Row{"指标代码", e_zbm});
    const Flow choices{Row{"方案类型", cb_style}, Row{"公式个数", cb_gsgs}, Row{"列表显示", cb_lbxs},
                       indicator_fields_.last()};
    const Flow buttons{
        command_button(b + "_refresh", "更新", this, &SynthesisPage::compute),
        command_button(b + "_fazhset", "方案组合设置", this, choose_schemes),
        command_button(b + "_filtercond", "过滤条件", this, [this] { addforselfcond(combine_, this); }),
        command_button(b + "_selfzb_filter", "自定义指标过滤", this, &SynthesisPage::filter_by_indicator),
        command_button(b + "_export", "导出数据至excel", this, &SynthesisPage::export_grid)};
    set_layout(this, Column{grow(sg_lists), choices, draw_row, buttons});
}

scheme_kind SynthesisPage::kind() const {
    return std::array{hmsh, hmtd, hmsw, selfsh, lmsh}[cb_style->currentIndex()];
}

void SynthesisPage::refill() {
    if (kind() == selfsh && !store_.self_kill()) {
        cb_style->setCurrentIndex(0);
        show_message(this, "请返回到提胆杀号中的自定义杀号面版中载入自定义杀号，才能使用些功能。");
    }
    if (kind() == selfsh) e_zbm->setText(store_.self_kill()->indicator.code);
    for (QWidget* field : std::as_const(indicator_fields_)) field->setVisible(kind() == selfsh);
    const int capacity = store_.schemes(kind()).capacity();
    offer_numbers(cb_gsgs, capacity, QString::number(std::min(int_of(cb_gsgs), capacity)));
    compute();
}

std::shared_ptr<const Synthesis> SynthesisPage::synthesise(int first, int last) {
    sg_lists->set_texts({}, {});  // after a failure, the lists of another choice must not pass for these
    const SchemeSet& schemes = store_.schemes(kind());
    return std::make_shared<Synthesis>(
        store_.core, schemes,
        Synthesis::Request{.subject = store_.subject(kind()),
                           .chosen_schemes = choice_.chosen_schemes(),
                           .formula_count = to_int(cb_gsgs->currentText(), 1, schemes.capacity()),
                           .display = ListDisplay(cb_lbxs->currentIndex()),
                           .first = first,
                           .last = last});
}

int SynthesisPage::full_list_width() const {
    return fontMetrics().horizontalAdvance(" 00  ") * std::max(store_.core.game.number_max, 10);
}

void SynthesisPage::select_last_row() {
    sg_lists->go_to_row(sg_lists->contents().rowCount() - 1);
    sg_lists->setFocus();
}

void SynthesisPage::filter_by_indicator() {
    if (kind() != selfsh) throw Error("请先在方案类型中选择自定义杀");
    addforselfzb(combine_, this, e_zbm->text(), e_zbm->text());
}

/// Covers the clicked cell with a field, from which its text can be copied.
void SynthesisPage::offer_text(const QModelIndex& index) {
    if (index.column() == 0) return sg_lists->lay_over(index, nullptr);
    QLineEdit* const field = read_only(line_edit("e_" + key_ + "_cell", index.data().toString()));
    field->selectAll();
    sg_lists->lay_over(index, field);
}

ComparisonPage::ComparisonPage(SchemeStore& store, Combine& combine, Tf_fazh_set& choice)
    : SynthesisPage("fabj", store, combine, choice) {
    sg_lists->horizontalHeader()->setStretchLastSection(true);  // the empty column takes the spare width
    indicator_fields_ << panel(Row{"当前指标值：", e_fabj_zbz});
    e_fabj_ycq->setFixedWidth(fontMetrics().horizontalAdvance("00 ") * (max_positions + 4));
    lay_out(Row{"分析期号", cb_fabj_ycq, e_fabj_ycq, indicator_fields_.first(), Stretch{}});
    on_entered(cb_fabj_ycq, this, [this] {
        store_.core.working_set.setrecno(chosen_record());
        compute();
    });
}

void ComparisonPage::offer_draws(const QStringList& draws) {
    cb_fabj_ycq->clear();
    cb_fabj_ycq->addItems(draws + QStringList{next_draw});
    cb_fabj_ycq->setCurrentIndex(cb_fabj_ycq->count() - 1);
}

int ComparisonPage::chosen_record() const {
    return cb_fabj_ycq->currentText() == next_draw ? prediction_record()
                                                   : record_of_draw(store_.core, int_of(cb_fabj_ycq));
}

QString ComparisonPage::numbers_of(int record) const {
    if (record == prediction_record()) return "尚未开奖";
    const draw_record& draw = store_.core.working_set.at(record);
    const auto extra = store_.core.game.extra_numbers(draw);
    return terminated(store_.core.game.main_numbers(draw), " ", inttostr2) + (extra.empty() ? "" : "-") +
           terminated(extra, " ", inttostr2);
}

void ComparisonPage::compute() {
    const int record = chosen_record();
    e_fabj_ycq->setText(numbers_of(record));
    const auto synthesis = synthesise(record, record);
    if (kind() == selfsh) e_fabj_zbz->setText(synthesis->drawn_text(0));

    const QStringList headings = is_banker(kind()) ? QStringList{"方案", "推荐列表", "推荐个数", "正确个数", ""}
                                                   : QStringList{"方案", "杀号列表", "杀号个数", "杀错个数", ""};
    sg_lists->set_contents(headings, synthesis->scheme_count() + 1, [synthesis](int list, int column) -> Cell {
        if (column == 0) return {synthesis->list_caption(list), colours::white, colours::blue};
        if (column == 1) return synthesis_list_cell(*synthesis, 0, list);
        if (column == 2) return {QString::number(synthesis->value_count(0, list)), colours::white, colours::black};
        return {column == 3 ? synthesis->hits_text(0, list) : QString(), colours::white, colours::black};
    });
    sg_lists->fit_columns();
    // As wide as a full list, unless that would push the counts out of sight.
    const int room = width() - 3 * sg_lists->columnWidth(2) - 60;
    sg_lists->setColumnWidth(1, std::max(std::min(full_list_width(), room), sg_lists->columnWidth(1)));
    select_last_row();
}

void ComparisonPage::export_grid() {
    QList<QStringList> rows{{"方案", cb_style->currentText() + "（分析期号：" + cb_fabj_ycq->currentText() + "）"}};
    const TableModel& grid = sg_lists->contents();
    for (int row = 0; row < grid.rowCount(); ++row) rows << QStringList{grid.cell(row, 0).text, grid.cell(row, 1).text};
    export_spreadsheet(this, rows);
}

CombinationPage::CombinationPage(SchemeStore& store, Combine& combine, Tf_fazh_set& choice)
    : SynthesisPage("fazh", store, combine, choice) {
    for (QComboBox* combo : {cb_fazh_width, cb_fazh_lastwidth}) {
        combo->addItem(default_width);
        for (int width = 50; width <= 1000; width += 50) combo->addItem(QString::number(width));
        on_entered(combo, this, [this] { apply_widths(); });
    }
    lay_out(Row{"起始期", cb_fazh_qsq, "方案列宽", cb_fazh_width, "组合列宽", cb_fazh_lastwidth, Stretch{}});
    on_entered(cb_fazh_qsq, this, [this] { compute(); });
}

void CombinationPage::offer_draws(const QStringList& draws, int first) {
    cb_fazh_qsq->clear();
    cb_fazh_qsq->addItems(draws);
    cb_fazh_qsq->setCurrentIndex(first - 1);
}

QString CombinationPage::drawn_heading() const {
    switch (kind()) {
        case hmsw: return "尾号";
        case selfsh: return "指标";
        case lmsh: return store_.core.type().extra_label;
        default: return store_.core.type().main_label;
    }
}

void CombinationPage::compute() {
    const int last = prediction_record();
    const int first = last == 1 ? last : store_.core.working_set.find(int_of(cb_fazh_qsq)).value_or(last);
    const showwait busy(this, "正在计算中，请稍候...");
    const auto synthesis = synthesise(first, last);

    QStringList headings{"序号", "期号", drawn_heading()};
    for (int list = 0; list <= synthesis->scheme_count(); ++list) headings << synthesis->list_caption(list);
    sg_lists->set_contents(headings, synthesis->row_count(), [synthesis](int row, int column) -> Cell {
        if (column >= first_list_column) return synthesis_list_cell(*synthesis, row, column - first_list_column);
        if (column == 2) return {synthesis->drawn_text(row), colours::white, colours::blue};
        return {column == 0 ? QString::number(row + 1) : synthesis->row_caption(row), colours::white, colours::black};
    });
    sg_lists->fit_columns();
    select_last_row();
    apply_widths();
}

void CombinationPage::apply_widths() {
    const auto width = [](const QComboBox* combo, int standard) {
        return combo->currentText() == default_width ? standard : to_int(combo->currentText(), 1, 10'000);
    };
    const int columns = sg_lists->contents().columnCount();
    for (int column = first_list_column; column < columns; ++column) {
        sg_lists->setColumnWidth(
            column, column + 1 < columns ? width(cb_fazh_width, 150) : width(cb_fazh_lastwidth, full_list_width()));
    }
}

void CombinationPage::export_grid() {
    const bool whole =
        ask_yes_no(this, "如果想导出当前图表中所有的数据，请选“是”;如果只导出方案组合数据，请选“否”？", "选择");
    const TableModel& grid = sg_lists->contents();
    QList<QStringList> rows(grid.rowCount() + 1);
    for (int column = 0; column < grid.columnCount(); ++column) {
        if (!whole && column >= first_list_column && column + 1 < grid.columnCount()) continue;
        rows[0] << grid.headings()[column];
        for (int row = 0; row < grid.rowCount(); ++row) rows[row + 1] << grid.cell(row, column).text;
    }
    export_spreadsheet(this, rows);
}

Tf_fazh::Tf_fazh(SchemeStore& store, Combine& combine, QWidget* parent)
    : Dialog("f_fazh", "方案综合", parent),
      core_(store.core),
      ts_fabj(new ComparisonPage(store, combine, *f_fazh_set)),
      ts_fazh(new CombinationPage(store, combine, *f_fazh_set)) {
    QTabWidget* const pages = tabs("pc_fazh");
    add_page(pages, "ts_fabj", "方案比较", ts_fabj);
    add_page(pages, "ts_fazh", "方案组合", ts_fazh);
    ts_fabj->lead(*ts_fazh);
    ts_fazh->lead(*ts_fabj);
    set_layout(this, pages);
}

void Tf_fazh::show_from(int first) {
    const QStringList draws = draw_number_texts(core_.working_set.real_draws());
    ts_fabj->offer_draws(draws);
    ts_fazh->offer_draws(draws, first);
    const QSize size = parentWidget()->window()->size();
    prefer_size(size.width(), size.height());
    exec();
}

}  // namespace lumora::killfix
