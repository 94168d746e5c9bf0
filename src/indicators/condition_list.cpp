#include "indicators/condition_list.h"

#include "platform/error.h"

namespace lumora {

void ConditionLines::require_room(qsizetype more) const {
    if (count() + more > capacity_) throw Error(QString("条件列表已满，最多只能有%1个条件。").arg(capacity_));
}

void ConditionLines::check_index(int index) const {
    if (index < 0 || index >= count()) throw_range_error();
}

}  // namespace lumora
