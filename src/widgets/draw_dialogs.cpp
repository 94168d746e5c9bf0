#include "widgets/draw_dialogs.h"

#include "platform/error.h"
#include "platform/text.h"

namespace lumora {

Tf_xgzh::Tf_xgzh(QWidget* parent) : Dialog("f_xgzh", "修改组号", parent) {
    set_content(Form{{l_qs, e_qs}, {l_zh, e_zh}, {l_spec, e_spec}});
}

void Tf_xgzh::show_fields(bool draw_number, bool main_numbers, bool special_numbers) {
    l_qs->setVisible(draw_number);
    e_qs->setVisible(draw_number);
    l_zh->setVisible(main_numbers);
    e_zh->setVisible(main_numbers);
    l_spec->setVisible(special_numbers);
    e_spec->setVisible(special_numbers);
}

bool Tf_xgzh::confirm() {
    if (check) check();
    return true;
}

void Tf_xgzh::showEvent(QShowEvent* event) {
    Dialog::showEvent(event);
    for (QLineEdit* field : std::initializer_list<QLineEdit*>{e_qs, e_zh, e_spec}) {
        if (!field->isHidden()) return field->setFocus();
    }
}

Tf_checkreward::Tf_checkreward(const Core& core, QWidget* parent)
    : Dialog("f_checkreward", "对奖", parent), core_(core) {
    set_content(Form{{"对奖期数", me_qs}, {l_zh, e_zh}, {l_spec, e_spec}});
    l_zh->setText(core.type().main_label + ":");
    l_spec->setText(core.type().extra_label + ":");
    e_zh->set_count(core.game.playway_main_count);
    e_spec->set_count(core.game.playway_extra_count);
    l_spec->setVisible(core.game.playway_extra_count > 0);
    e_spec->setVisible(core.game.playway_extra_count > 0);
    me_qs->setFocus();
    on(me_qs, &QLineEdit::textChanged, this, &Tf_checkreward::fill_in_draw);
}

void Tf_checkreward::fill_in_draw() {
    const auto id = me_qs->draw_number();
    const auto record = id ? core_.working_set.find(*id) : std::nullopt;
    if (!record) return;
    const draw_record& draw = core_.working_set.at(*record);
    e_zh->set_numbers(core_.game.main_numbers(draw));
    e_spec->set_numbers(core_.game.extra_numbers(draw));
}

Tf_qh::Tf_qh(const t_s_dm& working_set, QWidget* parent)
    : Dialog("f_qh", "选择期号", parent), working_set_(working_set) {
    cb_qh->setEditable(true);
    fill_draw_numbers(cb_qh, working_set.records());
    set_content(Form{{"期号", cb_qh}});
    b_cancel->hide();
}

std::optional<int> Tf_qh::ask_record() {
    return ask() ? chosen_record() : std::nullopt;
}

std::optional<int> Tf_qh::chosen_record() const {
    const auto id = try_int(cb_qh->currentText());
    return id ? working_set_.find(*id) : std::nullopt;
}

bool Tf_qh::confirm() {
    if (!chosen_record()) throw Error("没有这一期：" + cb_qh->currentText());
    return true;
}

void fill_draw_numbers(QComboBox* combo, std::span<const draw_record> draws) {
    combo->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    combo->setMinimumContentsLength(7);
    combo->clear();
    combo->addItems(draw_number_texts(draws));
    combo->setCurrentIndex(combo->count() - 1);
}

}  // namespace lumora
