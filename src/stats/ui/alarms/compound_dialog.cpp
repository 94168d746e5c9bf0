#include "stats/ui/alarms/compound_dialog.h"

namespace lumora::stats {

Tf_tjfh::Tf_tjfh(QWidget* parent) : Dialog("f_tjfh", "条件复合", parent) {
    set_content(
        Column{grow(lb_alarm_set), Row{rb_and, rb_or, rb_xor, Stretch{}}, Row{"复合后条件名称", grow(e_caption)}});
    prefer_size(520, 340);
}

std::optional<talarminfodata> Tf_tjfh::ask_compound(const AlarmList& parts) {
    lb_alarm_set->clear();
    lb_alarm_set->addItems(captions_of(parts));
    e_caption->clear();
    if (!ask()) return std::nullopt;

    using enum AlarmRelation;
    e_caption->setText(e_caption->text().trimmed());
    return compound_alarm(parts, rb_and->isChecked() ? all : rb_or->isChecked() ? any : exclusive, e_caption->text());
}

}  // namespace lumora::stats
