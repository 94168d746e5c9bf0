#pragma once

#include <optional>

#include "stats/alarms/alarms.h"
#include "widgets/controls.h"
#include "widgets/dialog.h"

namespace lumora::stats {

/// Asks how to compound (fh) several alarm conditions (tj) into one.
class Tf_tjfh : public Dialog {
public:
    explicit Tf_tjfh(QWidget* parent);

    /// Shows the dialog modally; nothing after 取消.
    std::optional<talarminfodata> ask_compound(const AlarmList& parts);

private:
    QListWidget* lb_alarm_set = list_box("lb_alarm_set");
    QRadioButton* rb_and = radio("rb_and", "与关系", true);
    QRadioButton* rb_or = radio("rb_or", "或关系");
    QRadioButton* rb_xor = radio("rb_xor", "异或关系");
    QLineEdit* e_caption = line_edit("e_caption");
};

}  // namespace lumora::stats
