#include "indicators/ui/search_dialogs.h"

#include <algorithm>

#include "platform/error.h"
#include "widgets/draw_dialogs.h"

namespace lumora {

Tf_yhzl::Tf_yhzl(QWidget* parent) : Dialog("f_yhzl", "优化整理", parent) {
    set_content(Row{"指标值的出现频率与平均频率的差值要求<=", e_uplimit});
}

std::optional<int> Tf_yhzl::ask_limit() {
    return ask() ? std::optional(e_uplimit->value()) : std::nullopt;
}

Tf_history_param::Tf_history_param(QWidget* parent) : Dialog("f_history_param", "历史验证", parent) {
    set_content(Column{Row{grow(cb_startfrom), "至", grow(cb_to)}, Row{l_count, Stretch{}, cb_yhzl}});
    setMinimumWidth(340);
    for (QComboBox* end : {cb_startfrom, cb_to}) {
        on(end, &QComboBox::currentIndexChanged, this,
           [this] { l_count->setText(QString("共验证%1期").arg(std::max(chosen_count(), 0))); });
    }
}

std::optional<Between<int>> Tf_history_param::ask_records(const t_s_dm& working_set) {
    const int count = int(std::ranges::count_if(working_set.records(), &draw_record::is_real)) - 1;
    if (count < 1) throw Error("开奖数据太少，不能进行历史验证。");
    fill_draw_numbers(cb_startfrom, working_set.records().first(count));
    fill_draw_numbers(cb_to, working_set.records().first(count));
    cb_startfrom->setCurrentIndex(std::max(count - 5, 0));
    if (!ask()) return std::nullopt;
    return Between<int>{cb_startfrom->currentIndex() + 1, cb_to->currentIndex() + 1};
}

bool Tf_history_param::confirm() {
    if (chosen_count() < 1) throw Error("开始期不能晚于结束期。");
    return true;
}

}  // namespace lumora
