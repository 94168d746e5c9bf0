#include "indicators/ui/dissection/signal_view.h"

#include <QGroupBox>
#include <QPainter>

#include "formula/formula.h"
#include "indicators/ui/dissection/cross_hair.h"
#include "indicators/ui/dissection/signal_filter_dialog.h"
#include "indicators/ui/user_indicator_dialogs.h"
#include "platform/error.h"
#include "platform/text.h"
#include "platform/ui/boxes.h"
#include "widgets/chart_dialogs.h"
#include "widgets/colours.h"

namespace lumora {
namespace {

constexpr int zoom_step = 5;
constexpr const char* no_filter_message = "该指标不能转至过滤";

void frame_prediction(QPainter& painter, const ChartFrame& frame, int index) {
    if (index < frame.first || index >= frame.end) return;
    painter.save();
    painter.setPen(QPen(colours::dark_green, 1, Qt::DashLine));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(QRectF(frame.x(index - 0.5), frame.plot.top() + 5, frame.slot_width, frame.plot.height() - 10));
    painter.restore();
}

}  // namespace

SignalView::SignalView(Indicators& indicators) : indicators_(indicators) {
    lay_out();
    set_up_chart();
    const auto change_line = [this] { refresh_signal_view(k_line()); };
    on(&line_kinds_, &QButtonGroup::idClicked, this, change_line);
    on_pick({cb_ftc_ysd}, change_line);
    on(&signal_kinds_, &QButtonGroup::idClicked, this, &SignalView::fill_signal_rows);
    on_pick({cb_ftc_dxd, cb_ftc_showstyle}, [this] { fill_signal_rows(); });
    on_click(cb_ftc_limit_y, this, &SignalView::cap_y_axis);
    on_pick({cb_ftc_y_max}, [this] { cap_y_axis(); });
    on_click(bb_ftc_larger, this, [this] { zoom(zoom_step); });
    on_click(bb_ftc_smaller, this, [this] { zoom(-zoom_step); });
    on_click(b_ftc_filter, this, &SignalView::make_condition);
    on_click(b_zbcode, this, &SignalView::offer_code);
    cap_y_axis();
}

void SignalView::lay_out() {
    const auto choice = [](QButtonGroup& kinds, int id, const QString& name, const QString& caption) {
        QRadioButton* control = radio(name, caption, id == 0);
        kinds.addButton(control, id);
        return control;
    };
    const auto line = std::bind_front(choice, std::ref(line_kinds_));
    const auto signal = [&](SignalKind kind, const QString& name, const QString& caption) {
        return choice(signal_kinds_, int(kind), name, caption);
    };
    QGroupBox* lines =
        group("K线图类型",
              Grid{{line(KLine::plain, "rb_ftc_cgd", "常规图"), line(KLine::last_digit, "rb_ftc_wsd", "尾数图"),
                    Row{line(KLine::remainder, "rb_ftc_ysd", "除"), cb_ftc_ysd, "余数"}},
                   {line(KLine::amplitude, "rb_ftc_zfd", "振幅图"), line(KLine::omission, "rb_ftc_yld", "遗漏图"),
                    line(KLine::omission_amplitude, "rb_ftc_ylzfd", "遗漏振幅图")}});
    QGroupBox* signal_choices = group(
        "信号图类型",
        Column{Row{signal(SignalKind::rise, "rb_ftc_sjd", "升降图"), signal(SignalKind::even, "rb_ftc_jod", "奇偶图"),
                   signal(SignalKind::composite, "rb_ftc_zhd", "质合图")},
               Row{signal(SignalKind::small, "rb_ftc_dxd", "大小图"), "（大数>＝", cb_ftc_dxd, "）"}});
    QGroupBox* display = group("显示", Grid{{"表示方式", cb_ftc_showstyle}, {cb_ftc_limit_y, cb_ftc_y_max}});

    sg_ftc_signal->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    sg_ftc_signal->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    sg_ftc_signal->setFixedHeight((SignalRun::longest + 1) * FrozenGrid::row_height + sb_ftc_h->sizeHint().height() +
                                  8);
    set_layout(this,
               Column{grow(Chart_ftc), Row{grow(sb_ftc_h), bb_ftc_larger, bb_ftc_smaller, b_ftc_filter, b_zbcode},
                      sg_ftc_signal, Flow{lines, signal_choices, display}},
               4);
}

void SignalView::set_up_chart() {
    Chart_ftc->follow_chart_settings(indicators_.core);
    Chart_ftc->set_points_per_page(70);
    Chart_ftc->attach(sb_ftc_h);
    sb_ftc_h->setPageStep(10);
    Chart_ftc->overlay = [this, cross = new CrossHair(Chart_ftc)](QPainter& painter, const ChartFrame& frame) {
        const int last = dissection_->count() - 1;
        if (last >= 0 && dissection_->is_prediction(last)) frame_prediction(painter, frame, last);
        cross->draw(painter, frame.plot.toRect());
    };
    on_click(add_action(context_menu("pm_chart_set", Chart_ftc), "n_chart_set", "图表设置"), this,
             [this] { Tf_chart_set(indicators_.core, this).ask(); });
}

void SignalView::reset() {
    line_kinds_.button(KLine::plain)->setChecked(true);
    signal_kinds_.button(int(SignalKind::rise))->setChecked(true);
}

void SignalView::refill() {
    refresh_signal_view(KLine{});
}

KLine SignalView::k_line() const {
    return {KLine::Kind(line_kinds_.checkedId()), int_of(cb_ftc_ysd)};
}

void SignalView::refresh_signal_view(const KLine& threshold_of) {
    b_ftc_filter->setEnabled(dissection_->offer_filter);
    cb_ftc_ysd->setEnabled(k_line().kind == KLine::remainder);
    cb_ftc_dxd->setEditText(
        QString::number(threshold_of.big_threshold(dissection_->value_min, dissection_->value_max)));
    fill_signal_chart();
    fill_signal_rows();
}

void SignalView::fill_signal_chart() {
    line_ = k_line().of(dissection_->values);
    Chart_ftc->set_values(line_, [dissection = dissection_](int index) { return dissection->draw_text(index); });
    Chart_ftc->set_title(dissection_->caption + k_line().title() + "的走势图");
    Chart_ftc->show_last_page();
}

void SignalView::fill_signal_rows() {
    const SignalKind kind = signal_kind();
    cb_ftc_dxd->setEnabled(kind == SignalKind::small);
    std::vector<SignalRun> runs = signal_runs(line_, kind, try_int(cb_ftc_dxd->currentText()).value_or(0));
    const int columns = int(runs.size()) + 1;
    const auto cell = [dissection = dissection_, runs = std::move(runs), kind,
                       in_words = cb_ftc_showstyle->currentIndex() == 1](int row, int column) {
        constexpr QColor green(148, 226, 197);
        if (column == 0) return Cell{{}, green};
        const SignalRun& run = runs[column - 1];
        if (row == 0) return Cell{run.length > 0 ? dissection->draw_text(run.first) : QString(), green};
        if (row > run.length) return Cell{};
        return Cell{signal_text(kind, run.signal, in_words), {}, run.signal ? colours::blue : colours::red};
    };
    sg_ftc_signal->set_contents({.rows = SignalRun::longest + 1,
                                 .columns = columns,
                                 .fixed_rows = 1,
                                 .fixed_widths = {FrozenGrid::row_height},
                                 .cell_width = fontMetrics().horizontalAdvance(" 101122001 "),
                                 .cell = cell,
                                 .bold = true});
    sg_ftc_signal->horizontalScrollBar()->setValue(columns);
}

void SignalView::cap_y_axis() {
    const bool capped = cb_ftc_limit_y->isChecked();
    cb_ftc_y_max->setEnabled(capped);
    Chart_ftc->set_y_max(capped ? try_int(cb_ftc_y_max->currentText()) : std::nullopt);
}

void SignalView::zoom(int points) {
    const int first = Chart_ftc->chart().first + points;
    const int points_per_page = Chart_ftc->chart().points_per_page - points;
    if (first < 0 || first > sb_ftc_h->maximum() || points_per_page < zoom_step) return;
    Chart_ftc->set_points_per_page(points_per_page);
    Chart_ftc->set_first(first);
}

void SignalView::make_condition() {
    if (dissection_->dissection_formula.isEmpty()) throw Error(no_filter_message);
    const Core& core = indicators_.core;
    const IndicatorEntry indicator =
        k_line().of(IndicatorEntry{dissection_->dissection_formula, dissection_->indicator_name});
    const std::optional<Formula> formula = Formula::compile(indicator.code, core);
    if (!formula) throw Error(no_filter_message);
    const FormulaRange range =
        core.working_set.isempty() ? FormulaRange{0, 0} : formula_max_min_over_draws(*formula, History(core));
    // New draws may arrive while the dialog is open; the user decides on the line that was shown.
    const std::int32_t last = line_.empty() ? 0 : line_.back();

    Tf_filter_zbpxz dialog(core, range.min, range.max, this);
    if (indicator.code.contains("f_num")) dialog.target = core.game.playway_extra_count;
    if (!dialog.ask()) return;
    const SignalFilter filter = dialog.filter();
    show_message(this, add_signal_condition(indicators_, dialog.target,
                                            {indicator.caption, indicator.code, filter.tolerant, filter.values(last)}));
}

void SignalView::offer_code() {
    if (dissection_->dissection_formula.isEmpty()) throw Error("该指标没有公式，不能生成指标代码");
    Tf_zbcode(indicators_, this)
        .offer(k_line().of(IndicatorEntry{dissection_->dissection_formula, dissection_->indicator_name}));
}

}  // namespace lumora
