#include "combine/ui/run_steps.h"

#include "combine/ui/hand_over.h"
#include "platform/ui/boxes.h"
#include "widgets/wait_window.h"

namespace lumora {

void prepare_run(Combine& combine, QWidget* parent, RunKind kind) {
    if (const int index = combine.common_indicators.last_unvalued(); index >= 0) {
        show_message(
            parent,
            QString("第%1个指标(").arg(index + 1) + combine.common_indicators.tloadzbinfo[index].condition.caption +
                (kind == RunKind::filter ? ")选中后，尚未取值,过滤时将被忽略" : ")选中后，尚未取值,计算时将被忽略"));
    }
    combine.clear_prediction_row();
}

void filter_into_bet_list(Combine& combine, QWidget* parent, const FilterRequest& request) {
    prepare_run(combine, parent, RunKind::filter);
    FilterResult result = [&] {
        const showwait busy(parent, "正在过滤中，请稍候...");
        return run_filter(combine, request);
    }();
    deliver_bets(combine, std::move(result.bets));
    if (!result.notice.isEmpty()) show_message(parent, result.notice);
}

}  // namespace lumora
