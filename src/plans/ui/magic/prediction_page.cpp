#include "plans/ui/magic/prediction_page.h"

#include <QHeaderView>
#include <QHideEvent>

#include "combine/ui/hand_over.h"
#include "indicators/ui/dissection/dissect.h"
#include "plans/ui/end_in_view.h"
#include "platform/ui/boxes.h"
#include "widgets/colours.h"
#include "widgets/draw_dialogs.h"

namespace lumora::plans {
namespace {

constexpr int draw_columns = 3;
constexpr int separator_width = 2;
constexpr std::array statistics_captions{"正确率", "最大连对", "最大连错"};

}  // namespace

struct PredictionPage::Results {
    std::vector<draw_record> draws;
    QStringList numbers_texts;
    std::vector<ResultColumns> groups;
    bool complete = false;  ///< otherwise only the headings are shown

    int row_count() const { return complete ? int(draws.size() + 1 + statistics_captions.size()) : 0; }
    int group_width() const { return groups.empty() ? 1 : int(groups[0].headings.size()) + 1; }
    int group_of(int column) const { return std::max(column - draw_columns, 0) / group_width(); }
    int column_in_group(int column) const {
        return column < draw_columns ? -1 : (column - draw_columns) % group_width() - 1;
    }

    Cell cell(int row, int column) const {
        if (const int line = row - int(draws.size()) - 1; line >= 0) {
            return {statistics_text(line, column), band_colors[line], colours::black};
        }
        if (column < draw_columns) return draw_cell(row, column);
        const int own_column = column_in_group(column);
        return own_column < 0 ? Cell{{}, prediction_heading_colour} : groups[group_of(column)].cell(row, own_column);
    }

    Cell draw_cell(int row, int column) const {
        const bool drawn = row < std::ssize(draws);
        if (column == 0) return {drawn ? QString::number(row + 1) : QString(), colours::white, colours::blue};
        if (column == 1)
            return {drawn ? QString::number(draws[row].id()) : "预测期", colours::white, QColor(204, 102, 219)};
        return {numbers_texts.value(row), colours::white, colours::red};
    }

    QString statistics_text(int line, int column) const {
        if (column < draw_columns) return column == 1 ? statistics_captions[line] : "";
        const ResultColumns& group = groups[group_of(column)];
        if (column_in_group(column) != group.status_column) return {};
        return line == 0 ? group.verdicts.accuracy_text() : QString::number(group.verdicts.longest_run(line == 1));
    }
};

PredictionPage::PredictionPage(const QString& key, Combine& combine, QProgressBar* progress)
    : combine_(combine),
      core_(combine.core),
      grid(new TableView("sg_" + key)),
      cb_qsq(analysing(combo_box("cb_" + key + "_qsq"))),
      b_start(button("b_" + key + "_start", "开始分析")),
      b_history(button("b_" + key + "_history", "历史容错")),
      b_tjz(button("b_" + key + "_tjz", "形成条件组")),
      b_dtj(button("b_" + key + "_dtj", "形成单条件")),
      pb_predict(progress),
      grid_menu_(context_menu("pm_" + key, grid)) {
    grid->set_heading_colours(prediction_heading_colour, colours::black);
    keep_end_in_view(*grid);
    grid->horizontalHeader()->setMinimumSectionSize(separator_width);
    fill_draw_numbers(cb_qsq, {});
    fill_grid({});
    on(grid, &QWidget::customContextMenuRequested, this,
       [this](const QPoint& at) { clicked_col = grid->columnAt(at.x()); });
    on_click(b_start, this, &PredictionPage::refill);
    on_click(b_history, this, &PredictionPage::show_tolerance_history);
    on_click(b_tjz, this, &PredictionPage::make_condition_group);
}

void PredictionPage::draws_changed() {
    start_draws_stale_ = true;
    invalidate();
}

void PredictionPage::refill() {
    constexpr int usual_draws = 100;
    const auto draws = core_.working_set.real_draws();
    if (std::exchange(start_draws_stale_, false)) {
        fill_draw_numbers(cb_qsq, draws);
        cb_qsq->setCurrentIndex(std::max(cb_qsq->count() - usual_draws, 0));
    }
    // A run that fails must not leave the last one's predictions standing as its own.
    fill_grid({});
    analyse(std::clamp(cb_qsq->currentIndex(), 0, int(draws.size())) + 1);
}

// Settings that formulas read can change without a broadcast, so every showing analyses anew.
void PredictionPage::hideEvent(QHideEvent* event) {
    Page::hideEvent(event);
    if (!isVisible()) invalidate();
}

QComboBox* PredictionPage::analysing(QComboBox* combo) {
    on(combo, &QComboBox::activated, this, &PredictionPage::refill);
    return combo;
}

QAction* PredictionPage::add_command(const QString& name, const QString& caption) {
    QAction* command = add_action(grid_menu_, name, caption);
    command->setEnabled(false);
    return command;
}

void PredictionPage::show_results(int first, std::vector<ResultColumns> results) {
    const auto draws = core_.working_set.real_draws().subspan(first - 1);
    QStringList numbers_texts;
    for (const draw_record& draw : draws) numbers_texts << numbers_text(draw);
    fill_grid({{draws.begin(), draws.end()}, numbers_texts, std::move(results), true});
}

void PredictionPage::fill_grid(Results results) {
    results_ = std::make_shared<const Results>(std::move(results));
    QStringList headings{"序号", "期号", "开奖号"};
    QStringList samples{" 1000 ", " 201001235 ", results_->numbers_texts.value(0) + ' '};
    for (const ResultColumns& group : results_->groups) {
        headings << QString() << group.headings;
        samples << QString() << group.samples;
    }
    grid->set_contents(headings, results_->row_count(),
                       [shown = results_](int row, int column) { return shown->cell(row, column); });
    for (int column = 0; column < headings.size(); ++column) {
        if (headings[column].isEmpty()) {
            grid->setColumnWidth(column, separator_width);
        } else {
            grid->fit_column(column, samples[column]);
        }
    }
    grid->go_to_row(results_->row_count() - 1);
    pb_predict->setRange(0, std::max(int(results_->draws.size()), 1));
    pb_predict->setValue(int(results_->draws.size()));
    enable_commands(results_->complete);
}

void PredictionPage::enable_commands(bool enabled) {
    for (QPushButton* command : {b_history, b_tjz, b_dtj}) command->setEnabled(enabled);
    for (QAction* command : grid_menu_->actions()) command->setEnabled(enabled);
}

int PredictionPage::clicked_group() const {
    return results_->group_of(clicked_col);
}

int PredictionPage::clicked_column_in_group() const {
    return results_->column_in_group(clicked_col);
}

bool PredictionPage::clicked_on_draw() const {
    return clicked_col < draw_columns;
}

void PredictionPage::history_tolerance_view(const QString& caption, int group_count) {
    std::vector<int> wrong_per_draw(results_->draws.size());
    for (const ResultColumns& group : std::span(results_->groups).first(group_count))
        group.verdicts.count_wrong(wrong_per_draw);
    dissect(caption, std::move(wrong_per_draw));
}

void PredictionPage::dissect(const QString& caption, std::vector<std::int32_t> values) {
    dissect_rows(combine_.indicators, this, caption, results_->draws, std::move(values));
}

void PredictionPage::send_condition_group(const std::vector<tselfzbnode>& members, const QStringList& remarks) {
    QStringList lines;
    for (const tselfzbnode& member : members) {
        lines << member.caption + " 取值：" + values_text(member.values) + remarks.value(lines.size());
    }
    if (!add_condition_group(combine_, this, members, lines)) return;
    show_message(this,
                 "该条件组已经设好，可在vude的自定义指标条件列表中查看。如果点击vude中的过滤按钮即可得到组号结果。");
}

}  // namespace lumora::plans
