// The input fields that the workbench and its dialogs share.
#pragma once

#include "core/core.h"
#include "indicators/indicators.h"
#include "killfix/scheme_kind.h"
#include "widgets/controls.h"
#include "widgets/layout.h"

namespace lumora::killfix {

/// Runs a handler when the user picks an item of such a box, or ends a typed text with Enter.
void on_entered(QComboBox* combo, QObject* receiver, const std::function<void()>& handler);
/// Offers 1..count, and shows `text`.
void offer_numbers(QComboBox* combo, int count, const QString& text);

QLineEdit* number_edit(const QString& name, const QString& text = {});
QComboBox* list_display_combo(const QString& name);
/// A memo for "003,120,789" whose lines end between the numbers.
QPlainTextEdit* base_list_memo(const QString& name);

/// Two fields and the caption between them, for a lowest and a highest value.
template <typename Field>
struct RangeFields {
    Field* from;
    Field* to;

    Row row(const QString& between) const { return Row{from, between, to}; }

    /// Throws when one holds no number.
    ValueRange range() const {
        if constexpr (std::is_same_v<Field, QSpinBox>) {
            return {from->value(), to->value()};
        } else {
            return {int_of(from), int_of(to)};
        }
    }
};

/// Asks for an indicator and shows its code and name in `field`; throws for one that does not compile.
void choose_indicator_into(QLineEdit* field, Indicators& indicators);
/// The code that starts such a text.
QString indicator_code_of(const QString& text);

/// How many of the latest draws are analysed or searched until the user chooses others.
inline constexpr int default_window = 50;

}  // namespace lumora::killfix
