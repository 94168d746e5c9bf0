#include "maintenance/ui/type_editor.h"

#include <QGroupBox>

#include "core/store_file.h"
#include "platform/error.h"
#include "platform/text.h"

namespace lumora::maintenance {
namespace {

constexpr int shown_type_count = 11;

int byte_of(const QComboBox* combo) {
    return to_int(combo->currentText(), 0, 255);
}

}  // namespace

Tf_cpstyle::Tf_cpstyle(Core& core, QWidget* parent)
    : Dialog("f_cpstyle", "彩种", parent), core_(core), types_(core.lottery_types) {
    lay_out();
    on(&radios_, &QButtonGroup::idClicked, this, &Tf_cpstyle::pick);
    on_click(cb_hasspec, this, &Tf_cpstyle::enable_extra_controls);
    on_click(b_apply, this, &Tf_cpstyle::apply);
    radios_.button(core.datainfo.b_cur_cpindex)->click();
}

void Tf_cpstyle::lay_out() {
    Grid names;
    for (int index = 0; index < lottery_type_count; ++index) {
        QRadioButton* option = radio("rb" + QString::number(index), types_[index].name);
        radios_.addButton(option, index);
        names.add(index < shown_type_count ? option : hidden(option), index / 3, index % 3);
    }
    for (QComboBox* combo : {combo_zhgs, combo_zh_from, combo_zh_to, combo_fhgs, combo_spec_from, combo_spec_to}) {
        combo->setEditable(true);
    }
    QWidget* rules = panel(Column{
        Row{combo_zhgs, combo_zh_from, "<=主号取值范围<=", combo_zh_to}, Row{cb_hasspec, "特别号个数:", combo_fhgs},
        Row{combo_spec_from, "<=特别号取值范围<=", combo_spec_to}, Row{"彩种:", combo_ltorsz, cb_run}});
    set_content(Column{group("彩种", names),
                       group("当前选中的彩种设置", Column{Row{"彩种命名", grow(e_cpmm), b_apply}, hidden(rules)})});
    b_cancel->hide();
}

void Tf_cpstyle::pick(int index) {
    const tcpstyle& type = types_[index];
    e_cpmm->setText(type.name);
    combo_zhgs->setEditText(QString::number(type.main_count));
    combo_zh_from->setEditText(QString::number(type.main_min));
    combo_zh_to->setEditText(QString::number(type.main_max));
    combo_fhgs->setEditText(QString::number(type.extra_count));
    combo_spec_from->setEditText(QString::number(type.extra_min));
    combo_spec_to->setEditText(QString::number(type.extra_max));
    combo_ltorsz->setCurrentIndex(type.is_lotto ? 0 : 1);
    cb_hasspec->setChecked(type.has_extra);
    enable_extra_controls();
    core_.datainfo.b_cur_cpindex = index;
}

void Tf_cpstyle::enable_extra_controls() {
    for (QComboBox* combo : {combo_fhgs, combo_spec_from, combo_spec_to}) combo->setEnabled(cb_hasspec->isChecked());
}

void Tf_cpstyle::apply() {
    const int index = radios_.checkedId();
    LotteryTypes changed = types_;
    tcpstyle& type = changed[index];
    type.name = e_cpmm->text();
    type.main_count = byte_of(combo_zhgs);
    type.main_min = byte_of(combo_zh_from);
    type.main_max = byte_of(combo_zh_to);
    type.has_extra = cb_hasspec->isChecked();
    type.extra_count = type.has_extra ? byte_of(combo_fhgs) : 0;
    type.extra_min = byte_of(combo_spec_from);
    type.extra_max = byte_of(combo_spec_to);
    type.is_lotto = combo_ltorsz->currentIndex() == 0;
    if (!is_sound(type)) throw Error("号码个数或取值范围有误");

    if (cb_run->isChecked()) startup_type_index = index;
    write_lottery_types(core_.path(lottery_types_file), changed, startup_type_index);
    types_ = changed;
    radios_.checkedButton()->setText(type.name);
    if (index == core_.current_type_index) {
        core_.lottery_types[index].name = type.name;
    } else {
        core_.lottery_types[index] = type;
    }
}

}  // namespace lumora::maintenance
