#pragma once

#include "widgets/controls.h"

namespace lumora {

/// A `number_combo` into which any other number can be typed.
inline QComboBox* typed_number_combo(const QString& name, int low, int high, int value) {
    QComboBox* combo = number_combo(name, low, high, value);
    combo->setEditable(true);
    combo->setCompleter(nullptr);  // it would turn a typed "2" into a longer number
    combo->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    combo->setMinimumContentsLength(5);
    return combo;
}

}  // namespace lumora
