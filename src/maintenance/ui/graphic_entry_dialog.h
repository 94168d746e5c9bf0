#pragma once

#include <set>

#include "core/draw_table.h"
#include "core/lottery_type.h"
#include "widgets/controls.h"
#include "widgets/dialog.h"
#include "widgets/number_fields.h"

namespace lumora::maintenance {

/// Adds (add) a draw (sj) of a combination game to the store by clicking its numbers: first the main numbers, then
/// the special ones.
class Tf_addsj : public Dialog {
public:
    Tf_addsj(const tcpstyle& type, t_s_dm& store, QWidget* parent);

protected:
    bool confirm() override;

private:
    void choose(int number);
    void reset();
    void show_choice();

    const tcpstyle& type_;
    t_s_dm& store_;
    std::set<int> main_;
    std::set<int> extra_;

    std::vector<QAbstractButton*> numbers_;  ///< from 1
    std::vector<QLabel*> slots_;
    DrawNumberField* e_qs = new DrawNumberField("e_qs");
    QPushButton* b_reset = button("b_reset", "重置");
};

}  // namespace lumora::maintenance
