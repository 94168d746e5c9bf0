#include "indicators/ui/dissection/signal_filter_dialog.h"

#include "platform/error.h"

namespace lumora {

Tf_filter_zbpxz::Tf_filter_zbpxz(const Core& core, std::int32_t lowest, std::int32_t highest, QWidget* parent)
    : Dialog("f_filter_zbpxz", "过滤设置", parent) {
    me_qzfwfrom->setText(QString::number(lowest));
    me_qzfwto->setText(QString::number(highest));
    QPushButton* b_fqgl = hidden(button("b_fqgl", "导出到" + core.type().extra_label + "过滤"));
    b_fqgl->setEnabled(core.game.playway_extra_count != 0);
    on_click(b_fqgl, this, [this, special_count = core.game.playway_extra_count] {
        target = special_count;
        accept();
    });
    set_content(Column{Form{{updown_.wanted, updown_.sides()},
                            {parity_.wanted, parity_.sides()},
                            {primality_.wanted, primality_.sides()}},
                       Row{me_qzfwfrom, "<=取值范围<=", me_qzfwto}},
                Row{cb_rc, b_fqgl});
    b_ok->setObjectName("b_zqgl");
}

SignalFilter Tf_filter_zbpxz::filter() const {
    if (me_qzfwfrom->text().trimmed().isEmpty() || me_qzfwto->text().trimmed().isEmpty()) {
        throw Error("取值范围不能为空");
    }
    return {int_of(me_qzfwfrom),   int_of(me_qzfwto),        updown_.keeps_first(),
            parity_.keeps_first(), primality_.keeps_first(), cb_rc->isChecked()};
}

QWidget* Tf_filter_zbpxz::Constraint::sides() const {
    QWidget* pair = panel(Row{grow(first), grow(second)});
    pair->setEnabled(false);
    connect(wanted, &QCheckBox::toggled, pair, &QWidget::setEnabled);
    return pair;
}

std::optional<bool> Tf_filter_zbpxz::Constraint::keeps_first() const {
    return wanted->isChecked() ? std::optional(first->isChecked()) : std::nullopt;
}

}  // namespace lumora
