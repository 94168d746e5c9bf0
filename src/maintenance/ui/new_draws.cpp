#include "maintenance/ui/new_draws.h"

#include <algorithm>

#include "core/sample_games.h"
#include "platform/ui/boxes.h"

namespace lumora::maintenance {

void add_new_draws(QWidget* parent, t_s_dm& store, const std::function<void(t_s_dm&)>& add) {
    const std::span<const draw_record> records = store.records();
    const QString question =
        "数据库中还有示例数据（期号为九位的虚构开奖号码），新添加的开奖数据会排在它们之前。"
        "是否先删除全部示例数据？";
    if (std::ranges::none_of(records, is_invented) || !ask_yes_no(parent, question, "示例数据")) return add(store);
    std::vector<draw_record> real;
    std::ranges::remove_copy_if(records, std::back_inserter(real), is_invented);
    t_s_dm changed = store;
    changed.assign(std::move(real));
    add(changed);
    store = std::move(changed);
}

}  // namespace lumora::maintenance
