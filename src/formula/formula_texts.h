#pragma once

#include <QString>

// Small operations on the texts of formulas and on the captions that go with them.
namespace lumora {

/// Occurrences that do not overlap; 0 for an empty `part`.
int count_substring(const QString& part, const QString& text);

/// Tabs and other white space stay.
QString remove_blanks(QString text);

/// Throws, with a message for the user, if the text is empty, holds a blank, or its brackets do not pair up.
void check_custom_formula_text(const QString& text);

bool uses_main_numbers_only(const QString& formula);

/// Pattern kinds are numbered from 0 (the value itself) through 奇偶, 质合, ... to 冷温热.
inline constexpr int pattern_kind_count = 12;

/// ("z_hz", 1) gives "jo(z_hz)". An unknown kind counts as 0.
QString wrap_pattern_expression(const QString& expression, int kind);
QString pattern_caption(int kind);

/// "0", then "一" to "十五"; empty for any other number.
QString chinese_numeral(int n);

/// 36 for "显示36期", and likewise for 45, 54, 60 and 66; otherwise 0.
int shown_draws_from_caption(const QString& caption);

}  // namespace lumora
