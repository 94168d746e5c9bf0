#pragma once

#include "indicators/dissection/signal_line.h"
#include "widgets/controls.h"
#include "widgets/dialog.h"

namespace lumora {

/// Asks which values of the dissection window's (zbpxz) line a new condition shall allow.
class Tf_filter_zbpxz : public Dialog {
public:
    Tf_filter_zbpxz(const Core& core, std::int32_t lowest, std::int32_t highest, QWidget* parent);

    /// Throws when a bound is missing or no integer.
    SignalFilter filter() const;

    /// The count of special numbers that the condition is on; 0 for the main numbers.
    int target = 0;

private:
    /// A box to tick, and the two sides of which it then keeps one.
    struct Constraint {
        QCheckBox* wanted;
        QRadioButton* first;
        QRadioButton* second;

        QWidget* sides() const;
        std::optional<bool> keeps_first() const;
    };

    const Constraint updown_{check_box("cb_updown", "升降"), radio("rb_up", "升", true), radio("rb_down", "降")};
    const Constraint parity_{check_box("cb_jo", "奇偶"), radio("rb_js", "奇数", true), radio("rb_os", "偶数")};
    const Constraint primality_{check_box("cb_zh", "质合"), radio("rb_zs", "质数", true), radio("rb_hs", "合数")};
    QLineEdit* const me_qzfwfrom = line_edit("me_qzfwfrom");
    QLineEdit* const me_qzfwto = line_edit("me_qzfwto");
    QCheckBox* const cb_rc = check_box("cb_rc", "是否容错");
};

}  // namespace lumora
