#include "killfix/ui/scheme_page.h"

#include <QButtonGroup>
#include <QDeadlineTimer>
#include <QScopeGuard>
#include <ranges>

#include "formula/formula_texts.h"
#include "indicators/ui/formula_input.h"
#include "killfix/ui/fields.h"
#include "platform/error.h"
#include "platform/text.h"
#include "platform/ui/boxes.h"
#include "platform/ui/guard.h"
#include "widgets/command_button.h"

namespace lumora::killfix {

using enum scheme_kind;

SchemePage::SchemePage(scheme_kind kind, SchemeStore& store, Indicators& indicators, QAbstractItemModel* draw_numbers,
                       QMenu* menu)
    : kind(kind), store_(store), indicators_(indicators), menu_(menu) {
    cb_qsq->setModel(draw_numbers);
    for (int number = 1; number <= scheme_count; ++number) cb_fa->addItem("方案" + chinese_numeral(number));
    lay_out();
    offer_numbers(cb_formula_number, design_.first_count, "1");
    show_settings();
    connect_boxes();
    for (QWidget* control : std::as_const(waiting_for_analysis_)) control->setEnabled(false);
}

void SchemePage::lay_out() {
    Column controls{choice_row()};
    if (is_on_indicator(kind)) controls.add(indicator_row());
    QPushButton* const b_fzsr = command_button(name("b_", "_fzsr"), "辅助输入", this, [this] {
        if (const auto formula = ask_formula(indicators_, this)) e_formula->setText(*formula);
    });
    const Row editor{"第", typable(cb_formula_number, 3), "条公式", grow(e_formula), b_fzsr, b_save};
    if (kind == selfsh) waiting_for_analysis_ << b_save;

    Flow buttons;
    if (kind != selfsh) buttons.add(command_button(name("b_", "_start"), "开始分析", this, &SchemePage::analyse));
    for (const ButtonDesign& design : design_.buttons) buttons.add(make_button(design));
    controls.add(buttons).add(Stretch{});

    m_list->setPlainText(help());
    m_list->setReadOnly(kind != ddtj);
    // The help has lines of 20 characters. The base list gives up part of a line to wrap between whole items, and
    // the help must not wrap for that.
    const int spare = kind == ddtj ? fontMetrics().horizontalAdvance("000,") : 0;
    m_list->setMinimumWidth(fontMetrics().horizontalAdvance(QString(22, QChar(u'号'))) + spare);
    // Tall enough for the whole help, with a line to spare for the frame and the margins.
    const int lines = std::max(6, int(design_.help.size()) + 2);
    const Column list_height{Space{fontMetrics().lineSpacing() * lines}};
    m_list->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    pb_draws->setTextVisible(false);
    pb_draws->setFixedHeight(6);
    set_layout(this, Column{grow(sg_results), pb_draws, editor, Row{grow(controls, 5), list_height, grow(m_list, 2)}},
               6);
}

QLabel* SchemePage::revealing_label(const QString& suffix, const QString& text) {
    QLabel* const control = label(name("l_", suffix), text);
    control->installEventFilter(this);
    return control;
}

bool SchemePage::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonDblClick) emit search_buttons_wanted();
    return Page::eventFilter(watched, event);
}

Flow SchemePage::choice_row() {
    QComboBox* last = nullptr;
    if (kind == ddtj) {
        last = cb_ddtj_style = combo_box("cb_ddtj_style");
        for (const BaseStyleTraits& style : base_styles) cb_ddtj_style->addItem(style.caption);
    } else {
        last = cb_lbxs = list_display_combo(name("cb_", "_lbxs"));
    }
    const bool reveals = kind == hmsh || kind == ddtj || is_on_indicator(kind);
    QLabel* const l_qsq = reveals ? revealing_label("_qsq", "起始期") : label(name("l_", "_qsq"), "起始期");
    return Flow{Row{l_qsq, typable(cb_qsq, 8)}, Row{"当前方案", typable(cb_fa, 4)},
                Row{design_.count_label, typable(cb_gsgs, 3)}, Row{design_.list_label, last}};
}

LayoutItem SchemePage::indicator_row() {
    if (kind == xtjs) {
        QRadioButton* const rb_xtjs_zb = radio("rb_xtjs_zb", "常用指标及定位杀", true);
        (new QButtonGroup(this))->addButton(rb_xtjs_zb);  // the only choice: a click must not untick it
        combo_xtjs_zb = combo_box("combo_xtjs_zb");
        combo_xtjs_zb->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        on_click(rb_xtjs_zb, this, &SchemePage::choose_indicator);
        on(combo_xtjs_zb, &QComboBox::activated, this, &SchemePage::choose_indicator);
        return Row{rb_xtjs_zb, grow(combo_xtjs_zb), make_button({"b_xtjs_zbchoose", "编辑", Command::edit_indicators})};
    }
    e_selfsh_zb = read_only(line_edit("e_selfsh_zb"));
    e_selfsh_zb_caption = read_only(line_edit("e_selfsh_zb_caption"));
    e_qzfrom = read_only(number_edit("e_qzfrom"));
    e_qzto = read_only(number_edit("e_qzto"));
    return Row{revealing_label("_zb", "指标代码"),
               grow(e_selfsh_zb),
               revealing_label("_zb_caption", "指标名称"),
               grow(e_selfsh_zb_caption),
               e_qzfrom,
               revealing_label("_qz", "<=指标取值范围<="),
               e_qzto};
}

QPushButton* SchemePage::make_button(const ButtonDesign& design) {
    QPushButton* const control = button(design.name, design.caption);
    if (design.state == ButtonDesign::hidden) control->hide();
    if (design.state == ButtonDesign::enabled_by_analysis) waiting_for_analysis_ << control;
    if (design.command == Command::more) {
        control->setMenu(menu_);
    } else {
        on_click(control, this, [this, command = design.command] { emit commanded(command); });
    }
    return control;
}

void SchemePage::connect_boxes() {
    on(&store_, &SchemeStore::loaded, this, &SchemePage::show_settings);
    on(sg_results, &ResultGrid::row_pressed, this, &SchemePage::list_row);
    sg_results->setContextMenuPolicy(Qt::CustomContextMenu);
    on(sg_results, &QWidget::customContextMenuRequested, this,
       [this](const QPoint& at) { menu_->popup(sg_results->viewport()->mapToGlobal(at)); });
    on_click(b_save, this, [this] { store_formula(edited_formula()); });

    // The editor follows every keystroke, or 确认修改 could store one slot's text into another.
    on(cb_formula_number, &QComboBox::editTextChanged, this, &SchemePage::show_formula);
    on(cb_fa, &QComboBox::editTextChanged, this, [this](const QString& text) {
        if (const int index = cb_fa->findText(text); index >= 0) store_.settings(kind).scheme = index;
        show_formula();
    });
    on(cb_gsgs, &QComboBox::editTextChanged, this,
       [this](const QString& text) { store_.settings(kind).formula_count = text; });

    on_entered(cb_qsq, this, [this] { refill(); });
    on_entered(cb_fa, this, [this] {
        show_formula();
        refill();
    });
    on_entered(cb_gsgs, this, [this] {
        offer_formulas();
        refill();
    });
    on_entered(cb_formula_number, this, [this] { e_formula->setText(schemes().formula(scheme(), formula_slot())); });
    if (cb_ddtj_style) on(cb_ddtj_style, &QComboBox::activated, this, &SchemePage::choose_style);
    if (!cb_lbxs) return;
    on(cb_lbxs, &QComboBox::activated, this, [this](int index) {
        store_.settings(kind).list_display = ListDisplay(index);
        show_formula();
        refill();
    });
}

void SchemePage::show_settings() {
    const PageSettings settings = store_.settings(kind);
    select_scheme(settings.scheme);
    offer_numbers(cb_gsgs, schemes().capacity(), settings.formula_count);
    if (cb_lbxs) cb_lbxs->setCurrentIndex(int(settings.list_display));
    if (cb_ddtj_style) cb_ddtj_style->setCurrentIndex(int(store_.base_style()));
    show_indicator();
    cb_formula_number->setEditText("1");
    show_formula();
}

void SchemePage::show_indicator() {
    if (combo_xtjs_zb) {
        combo_xtjs_zb->clear();
        combo_xtjs_zb->addItems(store_.xtjs_indicator_list());
        combo_xtjs_zb->setCurrentIndex(store_.xtjs_choice());
    }
    if (const auto& subject = store_.self_kill(); subject && kind == selfsh) {
        e_selfsh_zb->setText(subject->indicator.code);
        e_selfsh_zb_caption->setText(subject->indicator.caption);
        e_qzfrom->setText(QString::number(subject->range.min));
        e_qzto->setText(QString::number(subject->range.max));
        enable_buttons();
    }
}

void SchemePage::show_new_indicator() {
    forget_results();
    show_indicator();
    if (kind == xtjs && !store_.xtjs_indicator_list().isEmpty()) return choose_indicator();
    cb_formula_number->setEditText("1");
    show_formula();
    if (kind == selfsh) analyse();
}

void SchemePage::choose_indicator() {
    forget_results();
    store_.load_xtjs_schemes(combo_xtjs_zb->currentIndex());
    cb_gsgs->setEditText(QString(store_.settings(kind).formula_count));
    offer_formulas();
    analyse();
}

void SchemePage::choose_style() {
    store_.load_ddtj_schemes(BaseStyle(cb_ddtj_style->currentIndex()));
    show_settings();
    offer_formulas();
    analyse();
}

void SchemePage::enable_buttons() {
    for (QWidget* control : std::as_const(waiting_for_analysis_)) control->setEnabled(true);
}

int SchemePage::scheme() const {
    const int index = cb_fa->findText(cb_fa->currentText());
    if (index < 0) throw Error("请从列表中选择当前方案。");
    return index;
}

int SchemePage::formula_count() const {
    const auto count = try_int(cb_gsgs->currentText());
    if (count && *count >= 0 && *count <= schemes().capacity()) return *count;
    throw Error(QString("公式个数应是0到%1之间的整数。").arg(schemes().capacity()));
}

int SchemePage::formula_slot() const {
    const int number = cb_formula_number->currentText().toInt();
    if (number >= 1 && number <= schemes().capacity()) return number - 1;
    throw Error(QString("公式序号应是1到%1之间的整数。").arg(schemes().capacity()));
}

int SchemePage::first_record() const {
    return store_.core.working_set.real_draws().empty() ? 1 : record_of_draw(store_.core, int_of(cb_qsq));
}

void SchemePage::select_scheme(int scheme) {
    cb_fa->setCurrentIndex(scheme);
    cb_fa->setEditText(cb_fa->itemText(scheme));
}

void SchemePage::select_last_draws(int count) {
    cb_qsq->setCurrentIndex(std::max(cb_qsq->count() - count, 0));
    cb_qsq->setEditText(cb_qsq->itemText(cb_qsq->currentIndex()));
}

void SchemePage::set_formula_count(int count) {
    cb_gsgs->setCurrentIndex(count - 1);
    cb_gsgs->setEditText(QString::number(count));
}

void SchemePage::offer_formulas() {
    offer_numbers(cb_formula_number, formula_count(), "1");
    show_formula();
}

void SchemePage::show_formula() {
    const int number = cb_formula_number->currentText().toInt();
    if (number < 1 || number > schemes().capacity()) return;
    e_formula->setText(schemes().formula(store_.settings(kind).scheme, number - 1));
    e_formula->setCursorPosition(0);
}

void SchemePage::refill() {
    if (is_ready()) analyse();
}

Analysis SchemePage::run_analysis() {
    const QStringList formulas = schemes().first_formulas(scheme(), formula_count());
    const int first = first_record();
    const int draws = std::max(int(store_.core.working_set.real_draws().size()) - first + 1, 1);
    pb_draws->setMaximum(draws);
    // Each step repaints the window, which only a long run is worth.
    const QDeadlineTimer short_run(200);
    Analysis analysis(store_.core, store_.subject(kind), formulas, first, [&](int done) {
        if (short_run.hasExpired()) pb_draws->setValue(int(qsizetype(draws) * done / formulas.size()));
    });
    pb_draws->setValue(draws);
    return analysis;
}

void SchemePage::forget_results() {
    table_.reset();
    sg_results->clear();
    pb_draws->reset();
    m_list->setPlainText(help());
}

void SchemePage::fill_grid() {
    // The results for other draws or another indicator must not be taken for these, and sent on; nor the list of
    // a row of theirs, which 大底推荐 sends on from the memo.
    auto on_failure = qScopeGuard([this] { forget_results(); });
    table_ = std::make_shared<ResultTable>(run_analysis(), store_.settings(kind).list_display);
    on_failure.dismiss();
    sg_results->show_table(table_);
    list_prediction();
    if (kind == fqtd) sg_results->setFocus();
    enable_buttons();
}

void SchemePage::analyse() {
    forget_untold();
    fill_grid();
    const QString failure = table_->analysis().failure_message();
    if (failure.isEmpty()) return;
    if (is_showing()) return tell_once_painted([this, failure] { show_message(this, failure); });
    show_message(this, failure);
}

const ResultTable& SchemePage::table() const {
    if (table_) return *table_;
    store_.subject(kind);  // says better what is wrong with an indicator
    throw Error("请先进行分析。");
}

int SchemePage::chosen_row(const QString& complaint) const {
    const int row = sg_results->selected_row();
    if (!table_ || !table_->analysis().has_values(row)) throw Error(complaint);
    return row;
}

void SchemePage::list_prediction() {
    const Analysis& analysis = table_->analysis();
    // A self-defined kill formula that does not compile leaves the rows without a list.
    const auto listed = [&](int formula) { return analysis.shows_value(formula); };
    const bool listable = std::ranges::all_of(std::views::iota(0, analysis.formula_count()), listed);
    m_list->setPlainText((listable ? table_->clicked_list(analysis.prediction_row()) : std::nullopt).value_or(help()));
}

void SchemePage::list_row(int row) {
    if (const auto list = table_ ? table_->clicked_list(row) : std::nullopt) m_list->setPlainText(*list);
}

void SchemePage::store_formula(const QString& text) {
    const int slot = formula_slot();
    QStringList formulas = schemes().first_formulas(scheme(), slot + 1);
    formulas[slot] = text;
    store_formulas(formulas);
}

void SchemePage::store_formulas(const QStringList& first_formulas) {
    // Nothing is stored under a choice that cannot be analysed. While an indicator is faulty, for one, the schemes in
    // memory are still those of another.
    formula_count();
    first_record();
    store_.subject(kind);
    schemes().replace(scheme(), first_formulas);
    show_formula();
    schemes().save();
    analyse();
}

std::optional<bool> SchemePage::ask_descending(const QString& criterion) {
    const QString question =
        QString(R"(选择"是"则按%1从高到低的顺序排列，选择"否"则按%1从低到高的顺序排列)").arg(criterion);
    const Answer answer = ask_yes_no_cancel(this, question, "选择");
    return answer == Answer::cancel ? std::nullopt : std::optional(answer == Answer::yes);
}

void SchemePage::sort_by_accuracy() {
    const auto descending = ask_descending("准确率");
    if (!descending) return;
    fill_grid();
    reorder(table_->analysis().order_by_accuracy(*descending));
}

void SchemePage::sort_by_frequency() {
    const QString complaint = "请先在上面图表中选中排序要依据的那一期所在行。";
    const int row = chosen_row(complaint);
    const auto descending = ask_descending("频率");
    if (!descending) return;
    fill_grid();
    sg_results->go_to_row(row - 1);
    reorder(table_->analysis().order_by_frequency(chosen_row(complaint), *descending));
}

void SchemePage::reorder(const std::vector<int>& order) {
    QStringList formulas;
    for (const int slot : order) formulas << schemes().formula(scheme(), slot);
    store_formulas(formulas);
}

}  // namespace lumora::killfix
