#pragma once

#include <optional>

#include "widgets/controls.h"
#include "widgets/dialog.h"

namespace lumora::plans {

/// A field for 1..`high` that puts a larger number back to `high`, and says `complaint`.
QSpinBox* capped_spin_box(const QString& name, int high, int value, const QString& complaint);

/// Asks for a scheme's lucky number in the dialog f_luckyparam; nothing after 取消.
std::optional<int> ask_lucky_number(QWidget* parent, int current);

/// 幸运敲敲敲 (qqq): derives a lucky number from whatever keys the user hits.
class Tf_qqq : public Dialog {
public:
    explicit Tf_qqq(QWidget* parent);
    /// Shows the dialog modally; nothing after Esc.
    std::optional<int> ask_value();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    int value_ = 0;
};

}  // namespace lumora::plans
