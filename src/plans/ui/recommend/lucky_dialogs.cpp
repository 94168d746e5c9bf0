#include "plans/ui/recommend/lucky_dialogs.h"

#include <QKeyEvent>

#include "indicators/ui/small_dialogs.h"
#include "plans/recommend/recommender.h"
#include "platform/ui/boxes.h"
#include "widgets/command_button.h"

namespace lumora::plans {
namespace {

class Tf_luckyparam : public Dialog {
public:
    Tf_luckyparam(int current, QWidget* parent)
        : Dialog("f_luckyparam", "幸运数字", parent),
          e_lucky(capped_spin_box("e_lucky", max_lucky_number, current, "幸运数字取值范围是1~100")) {
        set_content(Form{{"幸运数字", e_lucky}}, command_button("b_hint", "提示", this, [this] {
                        show_hint(
                            this,
                            {"用幸运数字对当前单注推荐方案进行整合修改，从而得出你想要的幸运组号。取值范围为1~100。"});
                    }));
        e_lucky->selectAll();
    }

    QSpinBox* const e_lucky;
};

}  // namespace

QSpinBox* capped_spin_box(const QString& name, int high, int value, const QString& complaint) {
    // One digit more than `high` has can be typed, so that the user hears why it is refused.
    QSpinBox* field = spin_box(name, 1, high * 100 - 1, value);
    field->setKeyboardTracking(true);
    on(field, &QSpinBox::valueChanged, field, [=](int typed) {
        if (typed <= high) return;
        field->setValue(high);
        show_message(field, complaint);
    });
    return field;
}

std::optional<int> ask_lucky_number(QWidget* parent, int current) {
    Tf_luckyparam f_luckyparam(current, parent);
    return f_luckyparam.ask() ? std::optional(f_luckyparam.e_lucky->value()) : std::nullopt;
}

Tf_qqq::Tf_qqq(QWidget* parent) : Dialog("f_qqq", "幸运敲敲敲", parent) {
    QLabel* l_hint = label("l_hint",
                           "现在可任意在键盘上按键（即敲键盘），按键任意次后，最后按回车键进行确定，或者按Esc键取消操作"
                           "。系统通过统计你的按键信息得出你的幸运组号结果。");
    l_hint->setWordWrap(true);
    set_layout(this, l_hint, 20);
    prefer_size(400, 130);
}

std::optional<int> Tf_qqq::ask_value() {
    value_ = 0;
    return ask() ? std::optional(value_) : std::nullopt;
}

void Tf_qqq::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) return accept();
    if (event->key() == Qt::Key_Escape) return reject();
    for (const QChar typed : event->text()) value_ = (value_ + typed.unicode()) % max_lucky_number + 1;
}

}  // namespace lumora::plans
