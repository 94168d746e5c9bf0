#include "stats/ui/alarms/alarm_builder.h"

#include <QGroupBox>
#include <QListView>
#include <QMouseEvent>

#include "indicators/ui/choose_values.h"
#include "indicators/ui/indicator_chooser.h"
#include "platform/files.h"
#include "platform/text.h"
#include "platform/ui/boxes.h"
#include "widgets/number_picker.h"

namespace lumora::stats {
namespace {

constexpr int max_entry = 10000;
constexpr const char* bets_filter = "组号结果文件(*.txt)|*.txt";

QSpinBox* draws_box(const QString& stem, int draws) {
    return spin_box("e_" + stem + "_qs", 1, max_entry, draws);
}

/// An index that the box does not have selects its first item.
void select_item(QComboBox* box, int index) {
    box->setCurrentIndex(index < box->count() ? index : 0);
}

}  // namespace

Tf_alarm_set::Tf_alarm_set(Indicators& indicators, QWidget* parent)
    : Dialog("f_alarm_set", "警报设置（统计期包含当前分析期在内）", parent),
      indicators_(indicators),
      game_(indicators.core.game) {
    add_number_kinds();
    add_tail_shape_kind();
    add_indicator_kind();
    add_base_list_kind();
    set_content(Column{kind_rows_, Stretch{}});
    prefer_size(780, 380);
    kinds_.button(int(AlarmKind::number))->setChecked(true);

    e_fs_hm->setReadOnly(true);
    for (QLineEdit* edit : {e_fs_hm, e_zb_yl_z, e_zb_cs_z}) {
        edit->setCursor(Qt::PointingHandCursor);
        edit->installEventFilter(this);
    }
}

Tf_alarm_set::Section Tf_alarm_set::counting_section(AlarmKind kind, const QString& stem) {
    return {kind, draws_box(stem, 5), combo_box("combo_" + stem + "_compare", {">", "<", "="}),
            spin_box("e_" + stem + "_cs", 0, max_entry, 3)};
}

void Tf_alarm_set::add_kind(AlarmKind kind, QRadioButton* choice, const LayoutItem& controls) {
    QGroupBox* box = group({}, controls);
    kinds_.addButton(choice, int(kind));
    kind_rows_.add(choice, int(kind), 0).add(grow(box), int(kind), 1);

    box->setEnabled(false);
    connect(choice, &QRadioButton::toggled, box, &QWidget::setEnabled);
    if (choice != rb_dd) return;
    // Only a stored alarm of this kind brings its controls up.
    connect(choice, &QRadioButton::toggled, hidden(box), &QWidget::setVisible);
}

/// Adds a section whose type box chooses between omission and frequency, and returns its controls.
LayoutItem Tf_alarm_set::typed_row(Section section, const QString& stem, const LayoutItem& subject, QWidget* option) {
    section.type = combo_box("combo_" + stem + "_style", {"遗漏", "出现次数"});
    sections_.push_back(section);

    Row counting{label("l_" + stem + "_cs", "内出现次数"), section.comparison, section.count};
    if (option) counting.add(option);
    QWidget* frequency_controls = panel(counting);
    QSizePolicy keeps_room = frequency_controls->sizePolicy();
    keeps_room.setRetainSizeWhenHidden(true);
    frequency_controls->setSizePolicy(keeps_room);
    connect(section.type, &QComboBox::currentIndexChanged, hidden(frequency_controls), &QWidget::setVisible);
    return Row{subject, section.type, section.draws, "期", frequency_controls, Stretch{}};
}

void Tf_alarm_set::add_number_kinds() {
    Section number = counting_section(AlarmKind::number, "dm");
    number.item = combo_dm_hm;
    add_kind(number.kind, radio("rb_dm", "单码报警"), typed_row(number, "dm", Row{"号码", combo_dm_hm}, cb_dm_onlyone));

    Section numbers = counting_section(AlarmKind::number_group, "fs");
    numbers.members = e_fs_hm;
    add_kind(numbers.kind, radio("rb_fs", "号码组报警"), typed_row(numbers, "fs", Row{"号码组", e_fs_hm}));

    Section tails = counting_section(AlarmKind::tail_group, "whz");
    tails.members = line_edit("e_whz_hm", "012");
    add_kind(tails.kind, radio("rb_whz", "尾号组报警"), typed_row(tails, "whz", Row{"尾号组", tails.members}));
}

void Tf_alarm_set::add_tail_shape_kind() {
    const Section shape{.kind = AlarmKind::tail_shape,
                        .draws = draws_box("xt", 6),
                        .item = combo_box("combo_xt_w", alarm_position_items())};
    sections_.push_back(shape);
    add_kind(shape.kind, radio("rb_xt", "尾形态报警"),
             Row{shape.item, "的形态", combo_xt_xt, "遗漏", shape.draws, "期以上", Stretch{}});
}

void Tf_alarm_set::add_indicator_kind() {
    const Section omission{.kind = AlarmKind::indicator,
                           .draws = draws_box("zb_yl", 5),
                           .members = e_zb_yl_z,
                           .sub_kind = radio("rb_zb_yl", "值遗漏", true)};
    const Section repetition{.kind = AlarmKind::indicator,
                             .draws = draws_box("zb_yc", 2),
                             .sub_kind = radio("rb_zb_yc", "遗传"),
                             .measure = AlarmMeasure::repetition};
    Section frequency = counting_section(AlarmKind::indicator, "zb_cs");
    frequency.members = e_zb_cs_z;
    frequency.sub_kind = radio("rb_zb_cs", "值出现次数");
    frequency.measure = AlarmMeasure::frequency;
    sections_.insert(sections_.end(), {omission, repetition, frequency});

    QPushButton* b_zb_sel = button("b_zb_sel", "选择指标");
    on_click(b_zb_sel, this, &Tf_alarm_set::pick_indicator);
    add_kind(AlarmKind::indicator, radio("rb_zb", "指标报警"),
             Form{{"指标", Row{grow(e_zb_sel), b_zb_sel}},
                  {omission.sub_kind, Row{"取值", e_zb_yl_z, "遗漏", omission.draws, "期以上", Stretch{}}},
                  {repetition.sub_kind, Row{"当前遗传>=", repetition.draws, "期", Stretch{}}},
                  {frequency.sub_kind, Row{"取值", e_zb_cs_z, "在近", frequency.draws, "期内出现次数",
                                           frequency.comparison, frequency.count, Stretch{}}}});
}

void Tf_alarm_set::add_base_list_kind() {
    Section list = counting_section(AlarmKind::base_list, "dd");
    list.item = combo_box("combo_dd_style", alarm_style_items());
    list.comparison->setCurrentText("=");
    list.count->setValue(0);
    sections_.push_back(list);

    QPushButton* b_dd_load = button("b_dd_load", "载入大底");
    QPushButton* b_dd_save = button("b_dd_save", "保存大底");
    on_click(b_dd_load, this, &Tf_alarm_set::load_base_list);
    on_click(b_dd_save, this, &Tf_alarm_set::save_base_list);
    add_kind(list.kind, rb_dd,
             Column{Row{"大底", list.item, "在近", list.draws, "期内出现次数", list.comparison, list.count, Stretch{},
                        b_dd_load, b_dd_save},
                    m_dd_content});
}

void Tf_alarm_set::showEvent(QShowEvent* event) {
    static_cast<QListView*>(combo_dm_hm->view())->setRowHidden(alarm_number_item(0), game_.number_min > 0);
    Dialog::showEvent(event);
}

// The hidden kind is not on offer for the next new alarm.
void Tf_alarm_set::done(int result) {
    Dialog::done(result);
    if (rb_dd->isChecked()) kinds_.button(int(AlarmKind::number))->setChecked(true);
}

bool Tf_alarm_set::eventFilter(QObject* watched, QEvent* event) {
    auto* edit = qobject_cast<QLineEdit*>(watched);
    if (edit && edit->isEnabled() && event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        guarded([&] { edit == e_fs_hm ? pick_group() : pick_values(edit); });
    }
    return Dialog::eventFilter(watched, event);
}

void Tf_alarm_set::show_recipe(const AlarmRecipe& recipe) {
    kinds_.button(int(recipe.kind))->setChecked(true);
    const Section& section = *std::ranges::find_if(sections_, [&](const Section& candidate) {
        return candidate.kind == recipe.kind && (!candidate.sub_kind || candidate.measure == recipe.measure);
    });

    section.draws->setValue(recipe.draws);
    if (section.comparison) section.comparison->setCurrentText(recipe.comparison);
    if (section.count) section.count->setValue(recipe.count);
    if (section.type) section.type->setCurrentIndex(recipe.measure == AlarmMeasure::frequency);
    if (section.item) select_item(section.item, recipe.item);
    if (section.members) section.members->setText(recipe.members);
    if (section.sub_kind) section.sub_kind->setChecked(true);

    switch (recipe.kind) {
        case AlarmKind::number: return cb_dm_onlyone->setChecked(recipe.once_per_draw);
        case AlarmKind::tail_shape: return select_item(combo_xt_xt, recipe.shape);
        case AlarmKind::indicator: return e_zb_sel->setText(recipe.indicator_name + ' ' + recipe.indicator_key);
        case AlarmKind::base_list: return m_dd_content->setPlainText(recipe.members);
        default: return;
    }
}

AlarmRecipe Tf_alarm_set::entered_recipe() const {
    const Section& section = *std::ranges::find_if(sections_, [this](const Section& candidate) {
        return int(candidate.kind) == kinds_.checkedId() && (!candidate.sub_kind || candidate.sub_kind->isChecked());
    });

    AlarmRecipe recipe{.kind = section.kind, .measure = section.measure, .draws = section.draws->value()};
    if (section.comparison) recipe.comparison = section.comparison->currentText();
    if (section.count) recipe.count = section.count->value();
    if (section.type && section.type->currentIndex() == 1) recipe.measure = AlarmMeasure::frequency;
    if (section.item) recipe.item = section.item->currentIndex();
    if (section.members) recipe.members = section.members->text().trimmed();
    if (section.kind == AlarmKind::base_list) recipe.members = entered_bets().join(',');

    const IndicatorEntry indicator = entered_indicator();
    recipe.indicator_name = indicator.caption;
    recipe.indicator_key = indicator.code;
    recipe.shape = combo_xt_xt->currentIndex();
    recipe.once_per_draw = cb_dm_onlyone->isChecked();
    return recipe;
}

IndicatorEntry Tf_alarm_set::entered_indicator() const {
    return IndicatorEntry::parse(e_zb_sel->text().trimmed());
}

QStringList Tf_alarm_set::entered_bets() const {
    return base_list_bets(m_dd_content->toPlainText(), game_.playway_main_count);
}

bool Tf_alarm_set::confirm() {
    for (const Section& section : sections_) {
        section.draws->interpretText();
        if (section.count) section.count->interpretText();
    }
    alarms_ = build_alarms(entered_recipe(), indicators_.core);
    return true;
}

void Tf_alarm_set::pick_group() {
    Tf_selectwh f_selectwh(this);
    f_selectwh.fillnumbers(game_.number_min, game_.number_max, true);
    const QStringList chosen = e_fs_hm->text().split(',');
    f_selectwh.cb1->check_where([&](int number) { return chosen.contains(inttostr2(number)); });
    if (f_selectwh.ask()) e_fs_hm->setText(f_selectwh.cb1->checked_texts().join(','));
}

void Tf_alarm_set::pick_indicator() {
    const auto indicator = choose_indicator(indicators_, this, IndicatorArea::all, entered_indicator());
    if (indicator) e_zb_sel->setText(indicator->caption + ' ' + indicator->code);
}

void Tf_alarm_set::pick_values(QLineEdit* edit) {
    const ValueRequest request{.range = std::pair(0, 200), .offer_tolerance = false, .offer_filter_helper = false};
    if (const auto chosen = choose_values(indicators_, this, request)) edit->setText(join(chosen->values, ","));
}

void Tf_alarm_set::load_base_list() {
    const auto path = choose_file_to_open(this, {" 打开组号结果存储文件", bets_filter});
    if (path) m_dd_content->setPlainText(chosen_text_lines(this, *path).join(','));
}

void Tf_alarm_set::save_base_list() {
    const QStringList bets = entered_bets();
    if (const auto path = choose_file_to_save(this, {"保存组号结果", bets_filter, {}, ".txt"}))
        write_lines(*path, bets);
}

}  // namespace lumora::stats
