#include "killfix/ui/search_dialogs.h"

#include <QDeadlineTimer>
#include <utility>

#include "formula/catalogue.h"
#include "platform/error.h"
#include "platform/text.h"
#include "widgets/command_button.h"

namespace lumora::killfix {
namespace {

constexpr int tick_ms = 10;

constexpr const char* offered_keys =
    "z_num1 z_num2 z_num3 z_num4 z_num5 z_num6 z_pd z_sd z_aver z_dsgs z_jsgs z_zsgs z_cmgs z_wzgs z_lmzs z_nmzs z_ac "
    "f_num1 z_hz z_hw z_wh z_jshe z_oshe z_zshe z_hshe z_dxqdshe z_dxqxshe z_dzxqdshe z_dzxqzshe z_dzxqxshe z_c3yshe "
    "z_c4yshe z_c5yshe z_0lhe z_1lhe z_2lhe z_num1zf z_num2zf z_num3zf z_num4zf z_num5zf z_hzzf z_whzf z_ylhzzf "
    "f_num1zf z_num1yl z_num2yl z_num3yl z_num4yl z_num5yl z_pdyl z_sdyl z_averyl z_hzyl z_hwyl z_whyl z_ylhz "
    "f_num1yl xh21 xh32 xh43 xh54 xh31 xh42 xh53 xh41 xh52 xh51 xc21 xc32 xc43 xc54 xc31 xc42 xc53 xc41 xc52 xc51";

}  // namespace

SearchDialog::SearchDialog(const QString& name, const QString& caption, const QString& lowest_accuracy_name,
                           SchemeStore& store, QWidget* parent)
    : Dialog(name, caption, parent),
      store_(store),
      accuracy_{number_edit(lowest_accuracy_name, "80"), number_edit("e_mbzqlto", "100")} {
    timer_.setInterval(tick_ms);
    on(&timer_, &QTimer::timeout, this, &SearchDialog::tick);
}

Column SearchDialog::scope_rows(const QString& accuracy_caption, const LayoutItem& indicator_row) {
    QWidget* const targets =
        panel(Row{accuracy_.row(accuracy_caption), "%", Space{16}, values_.row("=<取值范围<="), Stretch{}});
    QWidget* const draws = panel(Row{draws_.row("=<搜索范围<="), "期", Space{16}, "回溯期数：", e_hsqs, Stretch{}});
    inputs_ << targets << draws;
    return Column{targets, indicator_row, draws};
}

void SearchDialog::lay_out(const LayoutItem& inputs, const LayoutItem& outputs, QPushButton* start_button) {
    b_cancel = command_button("b_cancel", "取消", this, &QDialog::reject);
    inputs_ << b_cancel;
    held_ = HeldControls(start_button, inputs_ + QList<QWidget*>{b_apply});
    set_layout(this, Column{inputs, Space{4}, grow(outputs), Row{start_button, Stretch{}, b_apply, b_cancel}}, 12);
    on_click(start_button, this, [this] { is_running() ? set_running(false) : start(); });
    on_click(b_apply, this, &QDialog::accept);
}

void SearchDialog::preset_targets(int lowest_accuracy) {
    accuracy_.from->setText(QString::number(lowest_accuracy));
    const ValueRange values = subject_.formula_range(store_.core.game.playway_main_count);
    values_.from->setText(QString::number(values.min));
    values_.to->setText(QString::number(values.max));
}

void SearchDialog::show_miss_run(std::optional<int> longest) {
    e_contwrong->setText(longest ? QString("实际最大连错：%1").arg(*longest) : QString());
}

void SearchDialog::prepare(const Subject& subject) {
    subject_ = subject;
    e_contwrong->clear();
    const QStringList draws = draw_number_texts(store_.core.working_set.real_draws());
    for (const auto& [combo, from_end] : {std::pair(draws_.from, default_window), {draws_.to, 1}}) {
        combo->clear();
        combo->addItems(draws);
        combo->setCurrentIndex(std::max(combo->count() - from_end, 0));
    }
}

SearchScope SearchDialog::entered_scope(const QString& indicator) const {
    if (store_.core.working_set.real_draws().empty()) throw Error("没有开奖数据，无法搜索。");
    const ValueRange draws = draws_.range();
    return {.subject = subject_,
            .values = values_.range(),
            .accuracy = accuracy_.range(),
            .indicator = indicator_code_of(indicator),
            .depth = to_int(e_hsqs->text(), 0, max_look_back),
            .first = record_of_draw(store_.core, draws.min),
            .last = record_of_draw(store_.core, draws.max)};
}

void SearchDialog::set_running(bool running) {
    running ? timer_.start() : timer_.stop();
    held_.hold(running);
    show_state();
}

void SearchDialog::tick() {
    const QDeadlineTimer end_of_tick(tick_ms - 1, Qt::PreciseTimer);
    try {
        do {
            if (!try_candidate()) return set_running(false);
        } while (!end_of_tick.hasExpired());
    } catch (...) {
        set_running(false);  // before the box comes up, or every tick would add another
        throw;
    }
}

void SearchDialog::done(int result) {
    if (is_running()) set_running(false);
    Dialog::done(result);
}

Tf_searchgs::Tf_searchgs(SchemeStore& store, QWidget* parent)
    : SearchDialog("f_searchgs", "公式搜索", "e_mbzql", store, parent) {
    for (const QString& key : QString(offered_keys).split(' ')) {
        const auto description = indicator_describe(key, store.core.game, store.core.type());
        cb_gszb->addItem(key + "      " + (description ? description->caption : QString()));
        if (key == "z_hw") cb_gszb->setCurrentIndex(cb_gszb->count() - 1);
    }
    QWidget* const limit = panel(Row{cb_contwrong, combo_contwrong});
    inputs_ << cb_gszb << limit;
    lay_out(scope_rows("<=目标准确率<=", Row{"公式所用指标：", grow(cb_gszb)})
                .add(Row{limit, Space{16}, cb_quick, Stretch{}}),
            Column{Form{{"新的准确率：", Row{e_xdzql, "%", Space{16}, grow(e_contwrong)}}, {"搜索到的公式：", e_ssgs}},
                   Stretch{}},
            b_beginss);
    combo_contwrong->setEnabled(false);
    connect(cb_contwrong, &QCheckBox::toggled, combo_contwrong, &QWidget::setEnabled);
    prefer_size(760, 0);
}

std::optional<QString> Tf_searchgs::search(const Subject& subject, int lowest_accuracy) {
    prepare(subject);
    if (const std::pair wanted(subject.kind, subject.range); std::exchange(preset_for_, wanted) != wanted)
        preset_targets(lowest_accuracy);
    for (QLineEdit* result : {e_xdzql, e_ssgs}) result->clear();
    if (!ask() || e_ssgs->text().isEmpty()) return std::nullopt;
    return "[q]" + e_ssgs->text();
}

void Tf_searchgs::start() {
    search_.emplace(store_.core, entered_scope(cb_gszb->currentText()));
    set_running(true);
}

bool Tf_searchgs::try_candidate() {
    const auto limit = cb_contwrong->isChecked() ? std::optional(int_of(combo_contwrong)) : std::nullopt;
    const auto found = search_->try_candidate(store_.random, cb_quick->isChecked(), limit);
    if (!found) return true;
    show_miss_run(limit ? std::optional(found->longest_miss_run) : std::nullopt);
    e_xdzql->setText(QString::number(found->accuracy, 'g', 15));
    e_ssgs->setText(found->formula);
    return false;
}

void Tf_searchgs::show_state() {
    b_beginss->setText(is_running() ? "停止搜索" : "开始搜索");
    setWindowTitle(is_running() ? "正在搜索中，请稍候" : "公式搜索");
}

Tf_scfa::Tf_scfa(SchemeStore& store, Indicators& indicators, QWidget* parent)
    : SearchDialog("f_scfa", {}, "e_mbzqlfrom", store, parent) {
    QPushButton* const b_gszb_select = command_button(
        "b_gszb_select", "选择指标", this, [this, &indicators] { choose_indicator_into(cb_gszb, indicators); });
    QWidget* const count = panel(Row{"通过搜索优化前", combo_yhcount, "个公式"});
    QWidget* const method = panel(Row{rb_randsc, rb_sssc, Space{16}, count, Stretch{}});
    QWidget* const scheme_limits = panel(Column{limit_row(scheme_miss_run_), limit_row(misses_per_draw_)});
    QWidget* const limits = panel(Column{
        limit_row(last_miss_run_), Row{limit_row(formula_miss_run_), Space{16}, grow(e_contwrong)}, scheme_limits});
    for (const LimitFields& fields : all_limits())
        fields.tick->setMinimumWidth(misses_per_draw_.tick->sizeHint().width());
    inputs_ << cb_gszb << method << limits;
    scheme_only_ << count << scheme_limits << pb_results;

    m_results->setReadOnly(true);
    m_results->setLineWrapMode(QPlainTextEdit::NoWrap);
    pb_results->setFormat("%v / %m");
    lay_out(
        Column{method, scope_rows("<=方案中公式的目标准确率<=", Row{"公式所用指标：", grow(cb_gszb), b_gszb_select}),
               cb_quick, limits},
        Column{grow(m_results), pb_results}, b_beginsc);
    on(rb_sssc, &QRadioButton::toggled, this, &Tf_scfa::enable_fields);
    enable_fields();
    prefer_size(760, 540);
}

Tf_scfa::LimitFields Tf_scfa::limit_fields(const QString& name, const QString& caption, int bound,
                                           const QString& formulas_name) {
    return {check_box("cb_" + name, caption), number_combo("combo_" + name, 1, 20, bound),
            formulas_name.isEmpty() ? nullptr : typable(combo_box(formulas_name), 3)};
}

std::array<Tf_scfa::LimitFields, 4> Tf_scfa::all_limits() const {
    return {last_miss_run_, formula_miss_run_, scheme_miss_run_, misses_per_draw_};
}

Row Tf_scfa::limit_row(const LimitFields& fields) {
    Row row{fields.tick, fields.bound};
    if (fields.formulas) {
        scheme_only_ << panel(Row{"适用前", fields.formulas, "个公式"});
        row.add(scheme_only_.last());
    }
    on(fields.tick, &QCheckBox::toggled, this, &Tf_scfa::enable_fields);
    row.add(Stretch{});
    return row;
}

void Tf_scfa::enable_fields() {
    for (QWidget* field : std::initializer_list<QWidget*>{accuracy_.from, accuracy_.to, combo_yhcount})
        field->setEnabled(rb_sssc->isChecked());
    for (const LimitFields& fields : all_limits()) {
        fields.bound->setEnabled(fields.tick->isChecked());
        if (fields.formulas) fields.formulas->setEnabled(fields.tick->isChecked());
    }
}

QStringList Tf_scfa::generate(const Subject& subject, int lowest_accuracy, std::optional<SchemeSize> scheme) {
    prepare(subject);
    preset_targets(lowest_accuracy);
    scheme_ = scheme;
    optimiser_.reset();
    setWindowTitle(scheme ? "优化方案" : "单个公式搜索");
    for (QWidget* control : std::as_const(scheme_only_)) control->setVisible(scheme.has_value());
    if (scheme) {
        for (QComboBox* combo :
             {combo_yhcount, last_miss_run_.formulas, scheme_miss_run_.formulas, misses_per_draw_.formulas}) {
            offer_numbers(combo, scheme->result_count, QString::number(scheme->default_count));
        }
    } else {
        misses_per_draw_.tick->setChecked(false);
    }
    // These kinds miss too often for limits that were ticked for another.
    const bool misses_often = subject.kind == scheme_kind::fqtd || subject.kind == scheme_kind::hmsw;
    if (scheme && misses_often) formula_miss_run_.tick->setChecked(false);
    if (!scheme || misses_often) scheme_miss_run_.tick->setChecked(false);
    m_results->clear();
    pb_results->reset();
    b_apply->setEnabled(false);

    if (!ask() || !optimiser_) return {};
    QStringList results = optimiser_->results();
    for (QString& formula : results) formula.prepend(cb_quick->isChecked() ? "[q]" : "");
    return results;
}

bool Tf_scfa::confirm() {
    if (optimiser_ && cb_quick->isChecked()) optimiser_->require_quick_support();
    return true;
}

std::optional<SchemeLimit> Tf_scfa::entered_limit(const LimitFields& fields) const {
    if (!fields.tick->isChecked()) return std::nullopt;
    return SchemeLimit{int_of(fields.bound), scheme_ ? int_of(fields.formulas) : 1};
}

void Tf_scfa::start() {
    SearchScope scope = entered_scope(cb_gszb->text());
    int slot_count = scheme_ ? scheme_->result_count : 1;
    if (rb_randsc->isChecked()) {
        scope.accuracy = {0, 100};
    } else if (scheme_) {
        slot_count = to_int(combo_yhcount->currentText(), 1, slot_count);
    }
    const OptimiserLimits limits{.last_miss_run = entered_limit(last_miss_run_),
                                 .formula_miss_run = formula_miss_run_.tick->isChecked()
                                                         ? std::optional(int_of(formula_miss_run_.bound))
                                                         : std::nullopt,
                                 .scheme_miss_run = entered_limit(scheme_miss_run_),
                                 .misses_per_draw = entered_limit(misses_per_draw_)};
    SchemeOptimiser optimiser(store_.core, scope, limits, slot_count);
    if (cb_quick->isChecked()) optimiser.require_quick_support();
    optimiser_.emplace(std::move(optimiser));

    m_results->clear();
    e_contwrong->clear();
    pb_results->setRange(0, slot_count);
    pb_results->setValue(0);
    clock_.start();
    set_running(true);
}

bool Tf_scfa::try_candidate() {
    if (optimiser_->try_candidate(store_.random)) {
        m_results->appendPlainText(optimiser_->results().last());
        pb_results->setValue(int(optimiser_->results().size()));
        if (formula_miss_run_.tick->isChecked()) show_miss_run(optimiser_->longest_miss_run());
    }
    return !optimiser_->is_complete();
}

void Tf_scfa::show_state() {
    b_beginsc->setText(is_running() ? "停止生成" : "开始生成");
    setWindowTitle(is_running() ? "正在生成中，请稍候" : QString("搜索完毕（耗时%1微秒）").arg(clock_.elapsed()));
}

}  // namespace lumora::killfix
