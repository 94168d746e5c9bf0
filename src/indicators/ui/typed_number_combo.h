#pragma once

#include "widgets/controls.h"

namespace lumora {

/// Lets the user type any other number into a combo box.
inline QComboBox* typeable(QComboBox* combo) {
    combo->setEditable(true);
    combo->setCompleter(nullptr);  // it would turn a typed "2" into a longer number
    combo->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    combo->setMinimumContentsLength(5);
    return combo;
}

inline QComboBox* typed_number_combo(const QString& name, int low, int high, int value) {
    return typeable(number_combo(name, low, high, value));
}

}  // namespace lumora
