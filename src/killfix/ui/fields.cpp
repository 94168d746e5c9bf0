#include "killfix/ui/fields.h"

#include <cmath>

#include "formula/formula.h"
#include "formula/formula_texts.h"
#include "indicators/ui/indicator_chooser.h"
#include "killfix/judging.h"
#include "platform/error.h"

namespace lumora::killfix {
namespace {

/// A comma between digits is no place to wrap at, so the lines are made as wide as a whole number of items.
class BaseListMemo : public Memo {
protected:
    void resizeEvent(QResizeEvent* event) override {
        const qreal item = QFontMetricsF(font()).horizontalAdvance("000,");
        const qreal room = viewport()->width() + viewportMargins().right() - 2 * document()->documentMargin();
        const int spare = int(std::fmod(std::max(room - 2, 0.0), item));
        if (spare != viewportMargins().right()) setViewportMargins(0, 0, spare, 0);
        Memo::resizeEvent(event);
    }
};

}  // namespace

void on_entered(QComboBox* combo, QObject* receiver, const std::function<void()>& handler) {
    on(combo, &QComboBox::activated, receiver, handler);
    on(combo->lineEdit(), &QLineEdit::returnPressed, receiver, [combo, handler] {
        // The box itself activates any other item that has the text.
        const int index = combo->findText(combo->currentText());
        if (index < 0 || index == combo->currentIndex()) handler();
    });
}

void offer_numbers(QComboBox* combo, int count, const QString& text) {
    const QSignalBlocker no_edit(combo);
    combo->clear();
    QStringList numbers;
    for (int number = 1; number <= count; ++number) numbers << QString::number(number);
    combo->addItems(numbers);
    combo->setCurrentIndex(int(numbers.indexOf(text)));
    combo->setEditText(text);
}

QLineEdit* number_edit(const QString& name, const QString& text) {
    QLineEdit* edit = line_edit(name, text);
    edit->setFixedWidth(edit->fontMetrics().horizontalAdvance("000000000"));
    return edit;
}

QComboBox* list_display_combo(const QString& name) {
    return combo_box(name, {"常规显示", "按频率从低到高", "按频率从高到低"});
}

QPlainTextEdit* base_list_memo(const QString& name) {
    return named(name, new BaseListMemo);
}

void choose_indicator_into(QLineEdit* field, Indicators& indicators) {
    const auto chosen = choose_indicator(indicators, field->window());
    if (!chosen) return;
    const QString code = remove_blanks(chosen->code);
    Formula::require(code, "指标有误");
    field->setText(code + "      " + chosen->caption);
}

QString indicator_code_of(const QString& text) {
    return text.section(' ', 0, 0);
}

}  // namespace lumora::killfix
