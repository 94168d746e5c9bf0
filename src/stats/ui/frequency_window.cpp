#include "stats/ui/frequency_window.h"

#include <QShowEvent>

#include "stats/frequency_count.h"
#include "widgets/layout.h"

namespace lumora::stats {

Tf_hmtj::Tf_hmtj(const Game& game) : Dialog("f_hmtj", "频率统计器", nullptr), game_(game) {
    for (QLineEdit* bound : {e_qzfrom, e_qzto}) bound->setMaximumWidth(64);
    set_layout(this,
               Column{Row{e_qzfrom, "<=号码取值范围<=", e_qzto, Stretch{}},
                      "要统计的号码组（不同号码间请以空格或其他符号隔开）：", grow(m_numbers), "统计结果：",
                      grow(m_result), Row{Stretch{}, b_count, b_close}},
               12);
    prefer_size(511, 478);
    m_numbers->setFocus();

    on_click(b_count, this, &Tf_hmtj::count_numbers);
    on_click(b_close, this, &QDialog::reject);
}

void Tf_hmtj::showEvent(QShowEvent* event) {
    Dialog::showEvent(event);
    if (event->spontaneous()) return;
    e_qzfrom->setText(QString::number(game_.number_min));
    e_qzto->setText(QString::number(game_.number_max));
}

void Tf_hmtj::count_numbers() {
    const QString text = m_numbers->toPlainText();
    m_result->setPlainText(frequency_report(text, int_of(e_qzfrom), int_of(e_qzto), game_).join('\n'));
    m_numbers->setPlainText(blank_out_non_digits(text));
}

}  // namespace lumora::stats
