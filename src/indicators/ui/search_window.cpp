#include "indicators/ui/search_window.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QGroupBox>
#include <QScopeGuard>
#include <algorithm>

#include "formula/formula.h"
#include "formula/formula_share.h"
#include "indicators/ui/choose_values.h"
#include "indicators/ui/derivation_window.h"
#include "indicators/ui/dissection/dissect.h"
#include "indicators/ui/indicator_lines_edit.h"
#include "indicators/ui/search_dialogs.h"
#include "indicators/ui/search_options_panel.h"
#include "indicators/ui/small_dialogs.h"
#include "platform/error.h"
#include "platform/ui/boxes.h"
#include "widgets/command_button.h"
#include "widgets/draw_dialogs.h"

namespace lumora {
namespace {

constexpr QStringView right_verdict = u"---正确";
constexpr QStringView wrong_verdict = u"---错误";

void strip_verdicts(QStringList& lines) {
    for (QString& line : lines) {
        if (line.endsWith(right_verdict) || line.endsWith(wrong_verdict)) line.chop(right_verdict.size());
    }
}

/// A further line for a report; empty when no subject was faulty.
QString faulty_text(const QStringList& faulty) {
    constexpr int most_named = 10;
    if (faulty.isEmpty()) return {};
    return QString("\n有%1项指标有误，已跳过：").arg(faulty.size()) + faulty.mid(0, most_named).join("、") +
           (faulty.size() > most_named ? "等" : "");
}

/// The total, then a line for each checked draw; the first of them follows record `first_end`.
QStringList trial_report(const History& history, int first_end, const TrialResult& result) {
    QStringList report;
    Tally total;
    int checked_record = first_end;
    for (const Tally& tally : result.tallies) {
        report << QString("%1期：").arg(history.at(++checked_record).record().id()) + tally.text();
        total.right += tally.right;
        total.wrong += tally.wrong;
    }
    report.prepend(QString("共验证%1期，").arg(result.tallies.size()) + total.text() + faulty_text(result.faulty) +
                   '\n');
    return report;
}

}  // namespace

Tf_searchcond::Tf_searchcond(Indicators& indicators, QWidget* parent)
    : Dialog("f_searchcond", "极限条件搜索", parent),
      indicators_(indicators),
      conditions_(indicators.search_conditions),
      options_(new SearchOptionsPanel(indicators.core.working_set)),
      m_searchcond(new IndicatorLinesEdit("m_searchcond", indicators)) {
    QWidget* lists = panel(Row{grow(make_indicator_side()), grow(make_condition_side())});
    QWidget* commands = panel(Row{command_button("b_search", "开始搜索", this, &Tf_searchcond::search),
                                  command_button("b_hitory", "历史验证", this, &Tf_searchcond::try_on_history),
                                  command_button("b_gencond", "形成条件", this, &Tf_searchcond::hand_over)});
    disabled_while_running_ = {options_, lists, commands};
    pb1->setTextVisible(false);
    pb1->setMaximumHeight(10);
    set_layout(this,
               Column{options_, grow(lists),
                      Row{commands, Stretch{}, command_button("b_return", "返回", this, &Tf_searchcond::reject)}, pb1},
               12);
    prefer_size(1000, 680);
    hint_line_count(m_fitcond, [this] { return m_fitcond->count(); });
    connect(&conditions_, &ConditionLines::reset, this, &Tf_searchcond::show_conditions);
    // A draw that arrives while the window is open belongs in 所有期 and 近.
    on(&indicators.core.broadcasts, &Broadcasts::broadcast_message, this, [this](Broadcast message) {
        if (message == WM_DRAWS_CHANGED && isVisible()) options_->refill();
    });
}

LayoutItem Tf_searchcond::make_indicator_side() {
    return group("要搜索的指标",
                 Column{grow(m_searchcond),
                        Row{command_button("b_syszb", "追加系统指标", m_searchcond, &IndicatorLinesEdit::append_groups),
                            command_button("b_zbps", "追加派生指标", this, &Tf_searchcond::append_derived),
                            command_button("b_load", "追加载入", m_searchcond, &IndicatorLinesEdit::append_file),
                            command_button("b_save", "保存", this,
                                           [this] { save_condition_lines(this, m_searchcond->lines()); }),
                            command_button("b_clear", "清除", m_searchcond, &IndicatorLinesEdit::clear), Stretch{}}});
}

LayoutItem Tf_searchcond::make_condition_side() {
    const auto save = [this] { save_condition_lines(this, lines_of(m_fitcond)); };
    return group("符合条件的指标",
                 Column{grow(m_fitcond),
                        Row{command_button("b_check", "核对", this, &Tf_searchcond::check),
                            command_button("b_fitcond_zbpx", "指标剖析", this, &Tf_searchcond::dissect_selected),
                            command_button("b_yhzl", "优化整理", this, &Tf_searchcond::tidy),
                            command_button("b_fitcond_clear", "清除", this, &Tf_searchcond::clear_conditions),
                            hidden(command_button("b_fitcond_load", "追加载入", this, &Tf_searchcond::load_lines)),
                            hidden(command_button("b_fitcond_save", "保存", this, save)), Stretch{}}});
}

void Tf_searchcond::showEvent(QShowEvent* event) {
    if (!event->spontaneous()) {
        options_->refill();
        show_conditions();
    }
    Dialog::showEvent(event);
}

void Tf_searchcond::show_conditions() {
    m_fitcond->clear();
    m_fitcond->addItems(conditions_.lines() + loaded_lines_);
}

bool Tf_searchcond::run(qsizetype steps, const std::function<void(const History&, const SearchProgress&)>& work) {
    constexpr int pause_every_ms = 100;
    // A new draw may change the working set during a pause.
    const auto records = indicators_.core.working_set.records();
    const std::vector<draw_record> draws(records.begin(), records.end());
    const auto enable = [this](bool enabled) {
        for (QWidget* part : disabled_while_running_) part->setEnabled(enabled);
    };
    const auto restore = qScopeGuard([&] { enable(true); });

    pb1->setRange(0, int(std::max<qsizetype>(steps, 1)));  // an empty range would mean "busy"
    QDeadlineTimer pause(pause_every_ms);
    work(History(indicators_.core, draws), [&](int done) {
        pb1->setValue(done);
        if (pause.hasExpired()) {
            enable(false);
            QCoreApplication::processEvents();
            pause.setRemainingTime(pause_every_ms);
        }
        return isVisible();
    });
    if (!isVisible()) pb1->reset();
    return isVisible();
}

void Tf_searchcond::append_derived() {
    Tf_zbps& derivation = f_zbps.get(indicators_, this);
    if (derivation.ask()) m_searchcond->append_lines(derivation.derived_lines());
}

void Tf_searchcond::search() {
    const SearchOptions options = options_->options(m_searchcond->tidied_indicators());
    SearchResult result;
    const bool finished =
        run(std::ssize(options.subjects), [&](const History& history, const SearchProgress& progress) {
            result = search_for_conditions(history, options_->records(), options, progress);
        });
    if (!finished) return;
    {
        const auto show = qScopeGuard([this] { show_conditions(); });  // a full list keeps those that fitted
        for (const tselfzbnode& found : result.conditions) {
            if (std::ranges::find(conditions_, found) == conditions_.end()) conditions_.append(found);
        }
    }
    show_message(this,
                 QString("搜索完毕，共找到%1个条件。").arg(result.conditions.size()) + faulty_text(result.faulty));
}

void Tf_searchcond::try_on_history() {
    const SearchOptions options = options_->options(m_searchcond->tidied_indicators());
    Tf_history_param& parameters = f_history_param.get(this);
    const auto ends = parameters.ask_records(indicators_.core.working_set);
    if (!ends) return;
    Trial trial{*ends, options_->records().from, options_->near_count()};
    if (parameters.cb_yhzl->isChecked()) {
        trial.share_limit = f_yhzl.get(this).ask_limit();
        if (!trial.share_limit) return;
    }
    QStringList report;
    const bool finished =
        run(std::ssize(options.subjects), [&](const History& history, const SearchProgress& progress) {
            report = trial_report(history, ends->from, try_search_on_history(history, trial, options, progress));
        });
    if (finished) show_hint(this, report, "历史验证");
}

void Tf_searchcond::hand_over() {
    if (conditions_.empty()) throw Error("还没有搜索到条件，请先点击“开始搜索”。");
    const tcpstyle& type = indicators_.core.type();
    Answer to_main = Answer::yes;
    if (indicators_.core.game.playway_extra_count > 0) {
        to_main = ask_yes_no_cancel(
            this, "选择\"是\"则导至" + type.main_label + "过滤，选择\"否\"则导至" + type.extra_label + "过滤", "选择");
    }
    if (to_main == Answer::cancel) return;
    tselfzb& target = to_main == Answer::yes ? indicators_.custom_conditions : indicators_.special_conditions();
    // Handing the same search over twice adds nothing the second time.
    std::vector<tselfzbnode> news;
    std::ranges::copy_if(conditions_, std::back_inserter(news), [&](const tselfzbnode& condition) {
        return std::ranges::find(target, condition) == target.end();
    });
    target.require_room(std::ssize(news));
    for (const tselfzbnode& condition : news) target.append(condition);
    show_message(this, QString("已将%1个条件导至%2过滤的自定义指标列表中。")
                           .arg(news.size())
                           .arg(to_main == Answer::yes ? type.main_label : type.extra_label));
}

void Tf_searchcond::check() {
    const auto record = Tf_qh(indicators_.core.working_set, this).ask_record();
    if (!record) return;
    const History history(indicators_.core);
    QStringList lines = conditions_.lines();
    strip_verdicts(lines);
    strip_verdicts(loaded_lines_);
    Tally tally;
    {
        const auto show = qScopeGuard([&] { conditions_.assign(conditions_.nodes(), lines); });
        for (int index = 0; index < conditions_.count(); ++index) {
            const tselfzbnode& condition = conditions_.at(index);
            const Formula formula = Formula::require(condition.formula, bad_indicator_message);
            const bool right = !condition.values.empty() && condition.holds(formula.value(history.at(*record)));
            lines[index] += right ? right_verdict : wrong_verdict;
            ++(right ? tally.right : tally.wrong);
        }
    }
    show_message(this, tally.text());
}

void Tf_searchcond::tidy() {
    const auto limit = f_yhzl.get(this).ask_limit();
    if (!limit) return;
    std::vector<int> uneven;
    const bool finished = run(conditions_.count(), [&](const History& history, const SearchProgress& progress) {
        for (int index = 0; progress(index) && index < conditions_.count(); ++index) {
            if (!formula_share_within_limit(conditions_.at(index).formula, history, *limit)) uneven.push_back(index);
        }
    });
    if (!finished) return;
    loaded_lines_.removeAll(QString());
    conditions_.remove(uneven);
}

void Tf_searchcond::dissect_selected() {
    const int row = selected_line(m_fitcond);
    if (row < 0 || row >= conditions_.count()) {
        throw Error("请先在右边的列表框中选中要剖析的指标项目,再点击指标剖析");
    }
    dissect_formula(indicators_, this, {conditions_.at(row).formula, conditions_.at(row).caption});
}

void Tf_searchcond::load_lines() {
    loaded_lines_ << load_condition_lines(this);
    show_conditions();
}

void Tf_searchcond::clear_conditions() {
    loaded_lines_.clear();
    conditions_.clear();
}

}  // namespace lumora
