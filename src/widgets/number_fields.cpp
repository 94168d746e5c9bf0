#include "widgets/number_fields.h"

#include <QRegularExpressionValidator>

#include "core/draw_table.h"
#include "platform/text.h"

namespace lumora {

DrawNumberField::DrawNumberField(const QString& name) {
    setObjectName(name);
    setValidator(new QRegularExpressionValidator(QRegularExpression("[0-9]{0,10}"), this));
    setMinimumWidth(fontMetrics().horizontalAdvance("0000000000") + 16);
}

std::optional<std::int32_t> DrawNumberField::draw_number() const {
    const auto number = try_int(text());
    return text().size() >= 7 && number && *number >= 1 && *number <= last_real_draw_id ? number : std::nullopt;
}

NumbersField::NumbersField(const QString& name, int count) {
    setObjectName(name);
    set_count(count);
}

void NumbersField::set_count(int count, int digits) {
    digits_ = digits;
    const QString mask = QStringList(std::max(count, 1), QString(digits, '0')).join('-');
    setInputMask(mask + ";_");
    clear();
    setCursorPosition(0);
    setMinimumWidth(fontMetrics().horizontalAdvance(mask) + 24);
}

void NumbersField::set_numbers(std::span<const std::int32_t> numbers) {
    setText(join(numbers, "-", [this](int number) { return QString::number(number).rightJustified(digits_, '0'); }));
    setCursorPosition(0);
}

std::vector<std::int32_t> NumbersField::numbers() const {
    std::vector<std::int32_t> typed;
    for (const QString& part : text().split('-')) {
        if (const auto number = try_int(part)) typed.push_back(*number);
    }
    return typed;
}

// A click into the empty field starts at its first place, wherever the pointer is.
void NumbersField::mouseReleaseEvent(QMouseEvent* event) {
    QLineEdit::mouseReleaseEvent(event);
    if (numbers().empty()) setCursorPosition(0);
}

}  // namespace lumora
