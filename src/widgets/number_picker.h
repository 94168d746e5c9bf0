#pragma once

#include "widgets/check_list.h"
#include "widgets/dialog.h"

namespace lumora {

/// Lets the user tick at least one number.
class Tf_selectwh : public Dialog {
public:
    explicit Tf_selectwh(QWidget* parent);

    /// Offers from..to, none ticked.
    void fillnumbers(int from, int to, bool two_digits);

    CheckList* const cb1 = new CheckList("cb1");

protected:
    bool confirm() override;
};

}  // namespace lumora
