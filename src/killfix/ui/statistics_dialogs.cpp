#include "killfix/ui/statistics_dialogs.h"

#include <QApplication>
#include <QFontDatabase>
#include <QGroupBox>
#include <QScopeGuard>

#include "indicators/ui/dissection/dissect.h"
#include "platform/error.h"
#include "platform/files.h"
#include "platform/ui/boxes.h"
#include "widgets/command_button.h"

namespace lumora::killfix {

StatisticsDialog::StatisticsDialog(const QString& name, const QString& caption, SchemePage& page)
    : Dialog(name, caption, &page), page_(page) {
    m_tj->setLineWrapMode(QPlainTextEdit::NoWrap);
    m_tj->setUndoRedoEnabled(false);
}

void StatisticsDialog::lay_out(const QString& title, const LayoutItem& inputs, const LayoutItem& buttons) {
    set_layout(this, Column{group(title, inputs), Row{b_starttj, buttons, Stretch{}}, grow(m_tj)});
    prefer_size(760, 600);
}

QPushButton* StatisticsDialog::save_button() {
    return command_button("b_save", "保存结果", this, [this] {
        const auto path =
            choose_file_to_save(this, {.title = "保存结果", .filter = "结果文件(*.txt)|*.txt", .extension = ".txt"});
        if (path) write_lines(*path, m_tj->document()->isEmpty() ? QStringList() : m_tj->toPlainText().split('\n'));
    });
}

RangeFields<QSpinBox> StatisticsDialog::count_fields(const QString& name, int from) {
    return {spin_box(name + "from", 0, 100, from), spin_box(name + "to", 0, 100, 100)};
}

RangeFields<QComboBox> StatisticsDialog::scheme_fields(int to) {
    return {number_combo("combo_fa_from", 1, scheme_count, 1), number_combo("combo_fa_to", 1, scheme_count, to)};
}

Tf_tdsh_tj::Tf_tdsh_tj(SchemePage& page) : StatisticsDialog("f_tdsh_tj", "统计", page) {
    lay_out(
        "统计范围",
        Row{"最后", e_tjqs, "期（包括预测期）", Space{16}, wanted_.row("<=每一期统计提取号码要求次数<="), Stretch{}},
        Space{0});
    on_click(b_starttj, this, &Tf_tdsh_tj::run);
}

void Tf_tdsh_tj::show_statistics() {
    guarded([this] { run(); });
    exec();
}

void Tf_tdsh_tj::run() {
    m_tj->setPlainText(window_statistics(page_.table().analysis(), e_tjqs->value(), wanted_.range()).join('\n'));
}

Tf_tdsh_dctj::Tf_tdsh_dctj(SchemePage& page, SchemeStore& store, Indicators& indicators)
    : StatisticsDialog("f_tdsh_dctj", "随机统计演绎（由于涉及对方案的随机化操作，原有方案将会发生改变）", page),
      store_(store) {
    QPushButton* const b_gszb_select = command_button(
        "b_gszb_select", "选择指标", this, [this, &indicators] { choose_indicator_into(cb_gszb, indicators); });
    lay_out("统计方式",
            Column{Row{"方案", schemes_.row("至"), Space{8}, "使用公式个数", cb_gsgs, Space{8}, "随机次数", e_cs,
                       Space{8}, "统计最后", e_tjqs, "期（包括预测期）", Stretch{}},
                   Row{passes_[0].row("<=第一轮统计提取号码要求次数<="), Stretch{}},
                   Row{passes_[1].row("<=第二轮统计提取号码要求次数<="), Stretch{}},
                   Row{passes_[2].row("<=第三轮统计提取号码要求次数<="), Stretch{}},
                   hidden(panel(Row{"公式所用指标", cb_gszb, b_gszb_select}))},
            Row{b_stop, save_button()});
    b_stop->setEnabled(false);
    on_click(b_starttj, this, &Tf_tdsh_dctj::run);
    on_click(b_stop, this, [this] { stop_requested = true; });
}

void Tf_tdsh_dctj::done(int result) {
    // A run gets here only between two analyses, and changes nothing once it is told to stop.
    stop_requested = true;
    guarded([this] { page_.store_formula(page_.edited_formula()); });
    Dialog::done(result);
}

void Tf_tdsh_dctj::run() {
    stop_requested = false;
    b_stop->setEnabled(true);
    const Deduction deduction{.schemes = schemes_.range(),
                              .formula_count = int_of(cb_gsgs),
                              .repetitions = e_cs->value(),
                              .rows = e_tjqs->value(),
                              .indicator = indicator_code_of(cb_gszb->text()),
                              .wanted = {passes_[0].range(), passes_[1].range(), passes_[2].range()},
                              .proceed = std::bind_front(&Tf_tdsh_dctj::proceed, this),
                              .analyse_anew = std::bind_front(&Tf_tdsh_dctj::analyse_anew, this),
                              .print = [this](const QStringList& lines) { m_tj->appendPlainText(lines.join('\n')); }};
    require_rows(deduction.rows, int(store_.core.working_set.real_draws().size()) - page_.first_record() + 1);
    m_tj->clear();
    b_starttj->setEnabled(false);
    const auto idle_again = qScopeGuard([this] { b_starttj->setEnabled(true); });
    page_.set_formula_count(deduction.formula_count);
    deduction.run(store_.core.game);
}

bool Tf_tdsh_dctj::proceed(int scheme) {
    page_.select_scheme(scheme - 1);
    QApplication::processEvents();
    return !stop_requested;
}

const Analysis& Tf_tdsh_dctj::analyse_anew(int scheme) {
    SchemeSet& schemes = store_.schemes(page_.kind);
    QStringList formulas = random_formulas(schemes.capacity(), store_.subject(page_.kind).range, store_.random);
    for (QString& formula : formulas) formula.prepend("[q]");
    schemes.replace(scheme - 1, formulas);
    page_.show_formula();
    page_.analyse();
    return page_.table().analysis();
}

Tf_sh_pltj::Tf_sh_pltj(SchemePage& page, Indicators& indicators)
    : StatisticsDialog("f_sh_pltj", "多方案频率统计", page), indicators_(indicators) {
    m_tj->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    lay_out("统计方式",
            Column{Row{"方案", schemes_.row("至"), Space{8}, "使用公式个数", cb_gsgs, Space{8}, "统计最后", e_tjq,
                       "期（包括预测期）", Stretch{}},
                   Row{rb_tjcs, wanted_.row("<=统计号码要求频率次数<="), Space{16}, rb_onlyhighest, Stretch{}},
                   hidden(panel(Row{line_edit("cb_gszb"), button("b_gszb_select", "选择指标")}))},
            Row{command_button("b_hitory", "历史错误次数", this, &Tf_sh_pltj::show_history), save_button()});
    on_click(b_starttj, this, [this] {
        m_tj->clear();
        m_tj->setPlainText(gather().report().join('\n'));
    });
}

SchemeFrequencies Tf_sh_pltj::gather() {
    const int rows = int_of(e_tjq);
    const int draws = int(indicators_.core.working_set.real_draws().size());
    if (rows < 1 || rows > draws) throw Error(QString("统计期数应在1到开奖数据的期数（%1）之间。").arg(draws));
    SchemeFrequencies frequencies(rows, rb_tjcs->isChecked() ? std::optional(wanted_.range()) : std::nullopt);
    page_.set_formula_count(int_of(cb_gsgs));
    page_.select_last_draws(rows);
    for (const int scheme : schemes_.range().values()) {
        page_.select_scheme(scheme - 1);
        page_.analyse();
        frequencies.add(page_.table().analysis());
    }
    return frequencies;
}

void Tf_sh_pltj::show_history() {
    const SchemeFrequencies frequencies = gather();
    std::vector<draw_record> rows;
    std::vector<std::int32_t> counts;
    int largest = 0;
    for (const auto& row : frequencies.rows()) {
        largest = std::max(largest, row.counts.largest());
        if (!row.drawn) continue;
        rows.push_back(draw_record::of(row.draw_id, std::array{-1}));
        counts.push_back(row.counts.count(*row.drawn));
    }
    const std::pair range(0, largest > 0 ? largest : indicators_.core.game.playway_main_count);
    dissect_rows(indicators_, this, "多方案频率统计杀错所在次数", std::move(rows), std::move(counts), range);
}

}  // namespace lumora::killfix
