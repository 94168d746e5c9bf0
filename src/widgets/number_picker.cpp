#include "widgets/number_picker.h"

#include <QPushButton>

#include "platform/error.h"
#include "platform/text.h"

namespace lumora {

Tf_selectwh::Tf_selectwh(QWidget* parent) : Dialog("f_selectwh", "号码选择", parent) {
    set_content(Column{grow(cb1), Row{cb1->all_button("b_all"), cb1->none_button("b_reset", "复位"),
                                      cb1->invert_button("b_invert"), Stretch{}}});
    prefer_size(400, 320);
}

void Tf_selectwh::fillnumbers(int from, int to, bool two_digits) {
    cb1->set_range(from, to, two_digits ? inttostr2 : CheckList::Format());
}

bool Tf_selectwh::confirm() {
    if (cb1->checked_values().empty()) throw Error("请选择号码！");
    return true;
}

}  // namespace lumora
