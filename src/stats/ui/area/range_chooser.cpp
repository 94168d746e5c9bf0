#include "stats/ui/area/range_chooser.h"

#include "platform/text.h"
#include "widgets/colours.h"
#include "widgets/draw_dialogs.h"
#include "widgets/layout.h"

namespace lumora::stats {
namespace {

constexpr const char* all_draws = "所有";

}  // namespace

StatisticsRange::StatisticsRange(const t_s_dm& working_set) : working_set_(working_set) {
    combo_fxtj_nearqs->setCurrentText(all_draws);
    combo_fxtj_nearqs->setEditable(true);
    combo_fxtj_nearqs->setCompleter(nullptr);
    sb_fxtj->setPageStep(10);
    sb_fxtj->setMinimumWidth(180);
    for (QComboBox* end : {cb_fxtj_from, cb_fxtj_to}) {
        end->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        end->setMinimumContentsLength(10);
        on(end, &QComboBox::activated, this, &StatisticsRange::show_choice);
    }
    set_text_colour(l_tjq, colours::blue);
    set_layout(this,
               Row{rb_fxtj_nearqs, combo_fxtj_nearqs, sb_fxtj, "期统计", Space{20}, rb_fxtj_self, cb_fxtj_from,
                   "<=统计区域<=", cb_fxtj_to, Space{20}, l_tjq, Stretch{}},
               0);

    on(rb_fxtj_nearqs, &QRadioButton::toggled, this, &StatisticsRange::show_choice);
    on(combo_fxtj_nearqs, &QComboBox::currentTextChanged, this, &StatisticsRange::take_count);
    on(combo_fxtj_nearqs, &QComboBox::activated, this, &StatisticsRange::take_count);
    on(sb_fxtj, &QScrollBar::valueChanged, this, &StatisticsRange::show_choice);
}

void StatisticsRange::refill() {
    for (QComboBox* end : {cb_fxtj_from, cb_fxtj_to}) fill_draw_numbers(end, working_set_.records());
    cb_fxtj_from->setCurrentIndex(0);
    sb_fxtj->setRange(1, std::max(working_set_.recordcount(), 1));
    take_count();
    show_choice();
}

void StatisticsRange::take_count() {
    const QString text = combo_fxtj_nearqs->currentText();
    const auto count = text == all_draws ? sb_fxtj->maximum() : try_int(text);
    if (count) sb_fxtj->setValue(*count);
}

void StatisticsRange::show_choice() {
    const bool latest = rb_fxtj_nearqs->isChecked();
    combo_fxtj_nearqs->setEnabled(latest);
    sb_fxtj->setEnabled(latest);
    cb_fxtj_from->setEnabled(!latest);
    cb_fxtj_to->setEnabled(!latest);
    l_tjq->setText(QString("共%1期").arg(draws().size()));
    emit changed();
}

std::span<const draw_record> StatisticsRange::draws() const {
    const auto all = working_set_.records();
    if (rb_fxtj_nearqs->isChecked()) return all.last(std::min(sb_fxtj->value(), working_set_.recordcount()));
    const int from = cb_fxtj_from->currentIndex();
    const int to = std::min(cb_fxtj_to->currentIndex(), working_set_.recordcount() - 1);
    return from < 0 || from > to ? all.first(0) : all.subspan(from, to - from + 1);
}

}  // namespace lumora::stats
