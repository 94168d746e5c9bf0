#pragma once

#include "core/core.h"
#include "stats/groups/group_rows.h"
#include "stats/ui/area/long_table.h"
#include "stats/ui/area/range_chooser.h"
#include "widgets/controls.h"
#include "widgets/page.h"

namespace lumora::stats {

/// The statistics area (tjq): the omissions of every group of numbers at some positions.
class Tf_tjq : public BigWindow {
public:
    Tf_tjq(Core& core, QWidget* parent);

    void receive(Broadcast message) override;

protected:
    void refill() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void lay_out();
    void offer_positions();
    void run_query();
    void show_rows();
    void fit_columns();
    void sort_by(int column);
    void find_group();

    Core& core_;
    GroupRows rows_;
    int sort_mark_ = -1;  ///< the column last sorted; negated once it has been sorted downwards

    std::vector<QCheckBox*> position_boxes_;
    QRadioButton* rb_dx = radio("rb_dx", "直选", true);
    QRadioButton* rb_zx = radio("rb_zx", "组选");
    StatisticsRange* range_ = new StatisticsRange(core_.working_set);
    QPushButton* b_kstj = button("b_kstj", "开始查询");
    QPushButton* b_findzh = button("b_findzh", "查找组号");
    LongTable* sg_yltj = new LongTable("sg_yltj");
};

}  // namespace lumora::stats
