#include "combine/ui/filter_panel.h"

#include <QRandomGenerator>
#include <array>

#include "combine/ui/condition_menu.h"
#include "combine/ui/run_steps.h"
#include "platform/text.h"
#include "widgets/layout.h"

namespace lumora {
namespace {

struct NamedWheel {
    const char* name;
    WheelGuarantee guarantee;
};

constexpr std::array<NamedWheel, 5> wheels{
    {{"中六保五", {6, 5}}, {"中五保五", {5, 5}}, {"中五保四", {5, 4}}, {"中六保四", {6, 4}}, {"中四保四", {4, 4}}}};

}  // namespace

FilterPanel::FilterPanel(Combine& combine) : combine_(combine) {
    for (const NamedWheel& wheel : wheels) cb_xzjz->addItem(wheel.name);
    cb_xzjz->setCurrentIndex(0);
    lay_out();
    connect_controls();
    for (QWidget* control : std::initializer_list<QWidget*>{b_xzsgl, me_jxzh, cb_xzjz}) control->setEnabled(false);
    b_contfilter->setEnabled(combine.can_continue);
    show_options();
    follow_playway();
}

void FilterPanel::lay_out() {
    QList<QRadioButton*> sizes;
    for (const char* caption : {"任选一", "任选二", "任选三", "任选四", "任选五", "任选六", "任选七", "任选八"}) {
        const int size = int(sizes.size()) + 1;
        sizes << radio(QString("rb_rx%1").arg(size), caption, size == combine_.rx_size);
    }
    gb_rx = choice_box("gb_rx", "", sizes, [this](int index) { combine_.rx_size = index + 1; });
    QGroupBox* gb_tzstyle = choice_box(
        "gb_tzstyle", "投注类型",
        {radio("rb_dx", "单选", true), radio("rb_zx", "组选"), radio("rb_z6", "组六"), radio("rb_z3", "组三")},
        std::bind_front(&FilterPanel::choose_bet_type, this));

    me_jxzh->setMaximumWidth(fontMetrics().horizontalAdvance("000000000"));
    cb_glqh->setMinimumContentsLength(10);
    cb_glqh->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    // In a panel of their own: radio buttons exclude all others below their parent, those in the boxes too.
    QWidget* modes = panel(Row{rb_cgzh, rb_jxzh, me_jxzh, rb_xzjz, cb_xzjz});
    set_layout(this,
               Column{Row{tolerance_, Space{8}, cb_nothistory, cb_notequaldist, cb_specnext, Stretch{}},
                      Row{"设置过滤条件：", new ConditionMenuButton(combine_), Space{16}, "设置过滤期号：", cb_glqh,
                          Stretch{}},
                      gb_rx, hidden(gb_tzstyle), Row{modes, Stretch{}, b_filter, b_xzsgl, b_contfilter}},
               0);
}

QGroupBox* FilterPanel::choice_box(const QString& name, const QString& title, const QList<QRadioButton*>& choices,
                                   std::function<void(int)> choose) {
    Row row;
    for (int index = 0; index < choices.size(); ++index) {
        row.add(choices[index]);
        on_click(choices[index], this, [choose, index] { choose(index); });
    }
    return named(name, group(title, row.add(Stretch{})));
}

void FilterPanel::connect_controls() {
    for (QCheckBox* option : {cb_nothistory, cb_notequaldist, cb_specnext}) {
        on_click(option, this, [this] {
            combine_.options = {cb_nothistory->isChecked(), cb_notequaldist->isChecked(), cb_specnext->isChecked(),
                                combine_.options.tolerance};
        });
    }
    on(cb_glqh, &QComboBox::activated, this, [this] { combine_.filter_draw = try_int(cb_glqh->currentText()); });
    for (QRadioButton* mode : {rb_cgzh, rb_jxzh, rb_xzjz}) on_click(mode, this, &FilterPanel::follow_mode);
    on_click(b_filter, this, [this] { run_mode(false); });
    on_click(b_xzsgl, this, [this] { run_mode(true); });
    on_click(b_contfilter, this, [this] { run({.action = FilterAction::further}); });

    connect(&combine_.news, &CombineNews::choices_changed, this, &FilterPanel::show_options);
    connect(&combine_.news, &CombineNews::bets_replaced, this,
            [this] { b_contfilter->setEnabled(combine_.can_continue); });
}

void FilterPanel::follow_playway() {
    gb_rx->setVisible(combine_.is_rx_playway());
}

void FilterPanel::refill() {
    cb_glqh->clear();
    cb_glqh->addItems(draw_number_texts(combine_.core.working_set.real_draws()) << "未开奖期");
    cb_glqh->setCurrentIndex(cb_glqh->count() - 1);
}

void FilterPanel::show_options() {
    cb_nothistory->setChecked(combine_.options.not_history);
    cb_notequaldist->setChecked(combine_.options.not_equal_distance);
    cb_specnext->setChecked(combine_.options.no_special_runs);
    tolerance_->refresh();
}

void FilterPanel::follow_mode() {
    const bool random = rb_jxzh->isChecked();
    const bool wheel = rb_xzjz->isChecked();
    b_filter->setText(random ? "机选组号" : wheel ? "旋转缩水" : "常规过滤");
    b_xzsgl->setEnabled(random || wheel);
    if (random || wheel) b_xzsgl->setText(random ? "过滤后机选" : "过滤后旋转");
    me_jxzh->setEnabled(random);
    me_jxzh->setText(random ? "10" : "");
    cb_xzjz->setEnabled(wheel);
}

void FilterPanel::choose_bet_type(int index) {
    combine_.bet_type = BetType(index);
    b_xzsgl->setEnabled(false);
    cb_xzjz->setEnabled(false);
    me_jxzh->clear();
}

void FilterPanel::run_mode(bool filter_first) {
    FilterRequest request;
    if (rb_jxzh->isChecked()) {
        request.action = filter_first ? FilterAction::random_passed : FilterAction::random;
        request.random_count = int_of(me_jxzh);
        request.seed = QRandomGenerator::global()->generate64();
    } else if (rb_xzjz->isChecked()) {
        request.action = filter_first ? FilterAction::wheel_passed : FilterAction::wheel;
        request.guarantee = wheels.at(cb_xzjz->currentIndex()).guarantee;
    }
    run(request);
}

void FilterPanel::run(const FilterRequest& request) {
    combine_.snapshots.take();
    filter_into_bet_list(combine_, this, request);
}

}  // namespace lumora
