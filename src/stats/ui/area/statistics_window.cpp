#include "stats/ui/area/statistics_window.h"

#include <QGroupBox>
#include <QHeaderView>
#include <QMouseEvent>

#include "platform/ui/boxes.h"
#include "stats/ui/area/number_count_pages.h"
#include "widgets/colours.h"
#include "widgets/input_dialogs.h"
#include "widgets/layout.h"
#include "widgets/wait_window.h"

namespace lumora::stats {

Tf_tjq::Tf_tjq(Core& core, QWidget* parent) : BigWindow("f_tjq", "统计区", parent), core_(core) {
    lay_out();
    show_rows();
    fit_columns();
    on_click(b_kstj, this, &Tf_tjq::run_query);
    on_click(b_findzh, this, &Tf_tjq::find_group);
    on(sg_yltj->horizontalHeader(), &QHeaderView::sectionClicked, this, &Tf_tjq::sort_by);
    sg_yltj->horizontalHeader()->viewport()->installEventFilter(this);
}

void Tf_tjq::lay_out() {
    for (int position = 1; position <= max_positions; ++position) {
        position_boxes_.push_back(check_box(QString("cb_%1").arg(position), QString("第%1位").arg(position)));
    }
    position_boxes_.push_back(hidden(check_box("cb_9", "第九名")));
    position_boxes_.push_back(hidden(check_box("cb_10", "第十名")));
    Row choices;
    for (QCheckBox* box : position_boxes_) choices.add(box);
    choices.add(Row{Space{12}, panel(Row{rb_dx, rb_zx}), Space{12}, b_kstj, b_findzh}).add(Stretch{});

    auto* count_pages = hidden(named("p_number_counts", new NumberCountPages(core_, *range_)));
    connect(count_pages->pc_tjq, &QTabWidget::currentChanged, b_kstj, &QPushButton::click);

    QGroupBox* result = group("查询结果（单击某列的表头，则按当前列的值进行排序）", Row{grow(sg_yltj), sg_yltj->bar});
    result->layout()->setSpacing(0);
    set_layout(this, Column{group({}, Column{choices, range_}), grow(result), grow(count_pages, 2)});
}

void Tf_tjq::receive(Broadcast message) {
    if (message == WM_PLAYWAY_CHANGED) offer_positions();
    if (message == WM_DRAWS_CHANGED) invalidate();
}

void Tf_tjq::refill() {
    range_->refill();
}

void Tf_tjq::offer_positions() {
    const QString& site = core_.type_settings().str_playway_site;
    const int existing = core_.game.playway_main_count + core_.game.playway_extra_count;
    const bool is_leading_run = !site.isEmpty() && QString("12345").startsWith(site);
    const int offered = is_leading_run ? std::min(int(site.size()), existing) : existing;
    const int ticked = is_leading_run ? offered : std::min(offered, 3);
    for (int position = 1; QCheckBox * box : position_boxes_) {
        box->setEnabled(position <= offered);
        box->setChecked(position++ <= ticked);
    }
}

void Tf_tjq::run_query() {
    rows_ = GroupRows();
    show_rows();
    std::vector<int> positions;
    for (int position = 1; position <= std::ssize(position_boxes_); ++position) {
        if (position_boxes_[position - 1]->isChecked()) positions.push_back(position);
    }
    const showwait busy(this, "正在查询中，请稍候...");
    rows_ = GroupRows(GroupQuery(core_.game, range_->draws(), positions, rb_dx->isChecked()));
    show_rows();
    fit_columns();
}

void Tf_tjq::show_rows() {
    sg_yltj->set_rows(GroupQuery::headings(), rows_.count(), [this](std::int64_t row, int column) {
        const QString text = rows_.text(row, column);
        return column == GroupQuery::index_column ? Cell{text, colours::fixed_column, colours::blue}
                                                  : Cell{text, colours::body, colours::black};
    });
}

void Tf_tjq::fit_columns() {
    for (int column = 0; column < sg_yltj->contents().columnCount(); ++column) sg_yltj->fit_column(column, "出现次数");
    sg_yltj->fit_column(GroupQuery::index_column, QString::number(rows_.count()));
    sg_yltj->fit_column(GroupQuery::group_column, "01 02 03 04 05 06");
}

// The header reports only clicks of the left button, and the middle one sorts too.
bool Tf_tjq::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonPress) {
        const auto* press = static_cast<QMouseEvent*>(event);
        const int column = sg_yltj->horizontalHeader()->logicalIndexAt(press->pos());
        if (press->button() == Qt::MiddleButton && column >= 0) guarded([&] { sort_by(column); });
    }
    return BigWindow::eventFilter(watched, event);
}

void Tf_tjq::sort_by(int column) {
    if (rows_.count() == 0) return;
    const bool again = column == sort_mark_;
    sort_mark_ = again ? -column : column;
    if (rows_.count() > GroupRows::short_table_rows &&
        !ask_yes_no(this, "由于组号的数据量比较大，排序比较耗时，是否继续进行排序操作？", "确认", Answer::no)) {
        return;
    }
    const showwait busy(this, "正在排序中，请稍候...");
    rows_.sort(column, again);
    show_rows();
}

void Tf_tjq::find_group() {
    const auto text = ask_edit(this, "查找", "查找指定组号的统计情况（号码间以逗号间隔）：");
    if (!text) return;
    if (!rows_.keep_only(text->trimmed())) return show_message(this, "查不到指定组号的统计结果！");
    show_rows();
}

}  // namespace lumora::stats
