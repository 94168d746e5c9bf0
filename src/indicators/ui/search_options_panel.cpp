#include "indicators/ui/search_options_panel.h"

#include <QGroupBox>

#include "platform/error.h"
#include "widgets/draw_dialogs.h"

namespace lumora {
namespace {

constexpr std::size_t default_feature_count = 2;

}  // namespace

SearchOptionsPanel::SearchOptionsPanel(const t_s_dm& working_set) : working_set_(working_set) {
    set_layout(this,
               Column{group("依据的特性", make_features()), group("排除依据的理论", make_theories()), make_range()}, 0);
}

LayoutItem SearchOptionsPanel::make_features() {
    constexpr int per_row = 6;
    Grid boxes;
    for (const SearchFeature& feature : search_features()) {
        const int index = int(feature_boxes_.size());
        const QStringList words = QString(feature.title).split("{N}");
        QCheckBox* box = feature_boxes_.emplace_back(check_box(feature.name, words.first()));
        boxes.add(grow(words.size() == 1 ? LayoutItem(box) : Row{box, combo_tx_ys, words.last(), Stretch{}}),
                  index / per_row, index % per_row);
    }
    tick_first_features(default_feature_count);

    QPushButton* b_all_features = button("b_all_features", "全选");
    QPushButton* b_default_features = button("b_default_features", "默认");
    on_click(b_all_features, this, [this] { tick_first_features(feature_boxes_.size()); });
    on_click(b_default_features, this, [this] { tick_first_features(default_feature_count); });
    return Row{grow(boxes), Column{b_all_features, b_default_features, Stretch{}}};
}

LayoutItem SearchOptionsPanel::make_theories() {
    for (QComboBox* length : {combo_ll_xl_from, combo_ll_xl_to}) {
        length->setEnabled(false);
        connect(cb_ll_xl, &QCheckBox::toggled, length, &QWidget::setEnabled);
    }
    QWidget* unused =
        hidden(panel(Row{check_box("cb_ll_jdjx", "历史极大和极小", true), check_box("cb_zrc", "总容错"),
                         number_combo("combo_rcnumfrom", 1, 15, 3), number_combo("combo_rcnumto", 1, 15, 3)}));
    return Row{cb_ll_yclimit, Space{24}, cb_ll_xl, combo_ll_xl_from, "<=序列长度<=", combo_ll_xl_to,
               unused,        Stretch{}, cb_rc};
}

LayoutItem SearchOptionsPanel::make_range() {
    e_nearqs->setSingleStep(10);
    on_click(rb_allqs, this, &SearchOptionsPanel::select_range);
    on_click(rb_nearqs, this, &SearchOptionsPanel::select_range);
    on(e_nearqs, &QSpinBox::valueChanged, this, &SearchOptionsPanel::select_range);
    on_click(rb_selfqs, this, &SearchOptionsPanel::keep_custom_range);
    for (QComboBox* end : {cb_startfrom, cb_to}) {
        end->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        end->setMinimumContentsLength(10);
        on(end, &QComboBox::activated, this, &SearchOptionsPanel::keep_custom_range);
    }
    return Row{rb_allqs,  Space{16},    rb_nearqs,      e_nearqs, "期",     Space{16},
               rb_selfqs, cb_startfrom, "<=搜索区域<=", cb_to,    Stretch{}};
}

void SearchOptionsPanel::tick_first_features(std::size_t count) {
    for (std::size_t index = 0; index < feature_boxes_.size(); ++index)
        feature_boxes_[index]->setChecked(index < count);
}

void SearchOptionsPanel::refill() {
    fill_draw_numbers(cb_startfrom, working_set_.records());
    fill_draw_numbers(cb_to, working_set_.records());
    select_range();
}

void SearchOptionsPanel::select_range() {
    int from = near_count() ? cb_to->count() - *near_count() : 0;
    int to = -1;
    if (rb_selfqs->isChecked()) {
        from = cb_startfrom->findText(custom_from_);
        to = cb_to->findText(custom_to_);
    }
    cb_startfrom->setCurrentIndex(std::max(from, 0));
    cb_to->setCurrentIndex(to < 0 ? cb_to->count() - 1 : to);
}

void SearchOptionsPanel::keep_custom_range() {
    rb_selfqs->setChecked(true);
    custom_from_ = cb_startfrom->currentText();
    custom_to_ = cb_to->currentText();
}

SearchOptions SearchOptionsPanel::options(const std::vector<IndicatorEntry>& indicators) const {
    SearchOptions result{.longest_run = cb_ll_yclimit->isChecked(), .tolerant = cb_rc->isChecked()};
    if (cb_ll_xl->isChecked()) {
        result.sequence_lengths = {int_of(combo_ll_xl_from), int_of(combo_ll_xl_to)};
        if (result.sequence_lengths->from > result.sequence_lengths->to)
            throw Error("序列长度的最小值不能大于最大值。");
    }
    for (const IndicatorEntry& indicator : indicators) {
        for (std::size_t index = 0; index < feature_boxes_.size(); ++index) {
            if (!feature_boxes_[index]->isChecked()) continue;
            result.subjects.push_back(search_features()[index].apply(indicator, int_of(combo_tx_ys)));
        }
    }
    if (indicators.empty()) throw Error("请先在左边的列表中加入要搜索的指标。");
    if (result.subjects.empty()) throw Error("请至少选择一项依据的特性。");
    if (!result.longest_run && !result.sequence_lengths) throw Error("请至少选择一项排除依据的理论。");
    return result;
}

Between<int> SearchOptionsPanel::records() const {
    const Between<int> range{cb_startfrom->currentIndex() + 1, cb_to->currentIndex() + 1};
    if (range.from < 1 || range.from > range.to) throw Error("搜索区域内没有开奖数据。");
    return range;
}

std::optional<int> SearchOptionsPanel::near_count() const {
    return rb_nearqs->isChecked() ? std::optional(e_nearqs->value()) : std::nullopt;
}

}  // namespace lumora
