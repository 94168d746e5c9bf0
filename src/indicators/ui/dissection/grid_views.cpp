#include "indicators/ui/dissection/grid_views.h"

#include <QTimer>

#include "indicators/dissection/value_split.h"
#include "indicators/ui/small_dialogs.h"
#include "platform/ui/boxes.h"
#include "widgets/colours.h"
#include "widgets/wait_window.h"

namespace lumora {
namespace {

constexpr QColor value_text(223, 95, 245);

QColor shade_colour(int shade) {
    return shade % 2 == 0 ? colours::pink_zone : colours::blue_zone;
}

constexpr int feature_fixed_rows = 2;
constexpr int feature_fixed_columns = 2;

constexpr int gap_fixed_columns = 3;
constexpr std::array gap_headings{"期号", "开奖号", "指标值"};
/// The rows below 选号区.
constexpr std::array<std::pair<const char*, int GapStats::*>, 5> gap_summaries{{{"出现次数", &GapStats::hits},
                                                                                {"最大遗漏", &GapStats::largest},
                                                                                {"平均遗漏", &GapStats::mean},
                                                                                {"上次遗漏", &GapStats::previous},
                                                                                {"本次遗漏", &GapStats::current}}};

}  // namespace

DrawGridView::DrawGridView(const QString& name, GridViewMenu& menu)
    : menu_(menu),
      grid_(new FrozenGrid("sg_" + name)),
      range_("cb_" + name + "_startfrom", "cb_" + name + "_to"),
      cell_width_(number_combo("cb_" + name + "_cell_width", 10, 40, 20)),
      refresh_(button("b_" + name, "刷新")) {
    refill_on({range_.from, range_.to, cell_width_});
    refill_on({refresh_});
    menu.drive("t_" + name + "_scroll", this, grid_->verticalScrollBar());
    on(&menu, &GridViewMenu::display_mode_changed, this, [this] { grid_->viewport()->update(); });
    on(grid_, &FrozenGrid::pressed, this, &DrawGridView::press);
}

void DrawGridView::lay_out(std::initializer_list<LayoutItem> tools) {
    Flow controls{range_.around("<=分析区域<="), Row{"单元格宽度", cell_width_}, refresh_};
    for (const LayoutItem& tool : tools) controls.add(tool);
    set_layout(this, Column{grow(grid_), controls}, 4);
}

DrawSpan DrawGridView::shown_draws() const {
    return DrawSpan::grid_rows(range_.from->currentIndex(), range_.to->currentIndex(), dissection_->count());
}

void DrawGridView::fill(FrozenGrid::Contents contents, int choice_row) {
    choice_row_ = choice_row;
    contents.cell_width = int_of(cell_width_);
    grid_->set_contents(std::move(contents));
}

int DrawGridView::draw_column_width() const {
    return grid_->width_for("2024010101");
}

int DrawGridView::value_column_width() const {
    return std::max(grid_->width_for("指标值"), grid_->width_for(QString::number(dissection_->value_max)));
}

void DrawGridView::press(int row, int column, Qt::MouseButton button) {
    if (row != choice_row_) {
        if (button == Qt::RightButton) menu_.popup(QCursor::pos() + QPoint(5, 0));
    } else if (column >= std::ssize(grid_->contents().fixed_widths)) {
        if (button == Qt::LeftButton) choose(column);
        if (button == Qt::RightButton) clear_choice();
        grid_->viewport()->update();
    }
}

struct FeatureView::Table {
    struct ClassColumn {
        int component = 0;
        int index = 0;  ///< among the classes of the component
    };

    std::shared_ptr<const Dissection> dissection;
    DrawSpan draws;
    std::vector<ValueSplit> splits;
    std::vector<ClassColumn> columns;
};

FeatureView::FeatureView(Indicators& indicators, GridViewMenu& menu)
    : DrawGridView("txd", menu), indicators_(indicators) {
    lay_out({b_txd_set, b_txd_fqfw});
    on_click(b_txd_set, this, [this] {
        Tf_zj1(indicators_, this).exec();
        refill();
    });
    on_click(b_txd_fqfw, this, [this] { emit range_wanted(); });
}

void FeatureView::reset() {
    DrawGridView::reset();
    clear_choice();
}

void FeatureView::choose(int column) {
    if (!feature_row_marks.erase(column)) feature_row_marks.insert(column);
}

void FeatureView::refill() {
    Table table{dissection_, shown_draws()};
    std::vector<FrozenGrid::Band> bands;
    for (const tzj_list_items& component : indicators_.component_table) {
        table.splits.push_back(ValueSplit::of_component(component, *dissection_));
        const int classes = int(table.splits.back().labels().size());
        if (classes > 0) bands.push_back({feature_fixed_columns + int(table.columns.size()), classes, component.name});
        for (int index = 0; index < classes; ++index) table.columns.push_back({int(table.splits.size()) - 1, index});
    }
    const int choice_row = feature_fixed_rows + table.draws.count;
    fill({.rows = choice_row + 1,
          .columns = feature_fixed_columns + int(table.columns.size()),
          .fixed_rows = feature_fixed_rows,
          .fixed_widths = {draw_column_width(), value_column_width()},
          .cell = [this, table](int row, int column) { return cell(table, row, column); },
          .bands = bands},
         choice_row);
}

Cell FeatureView::cell(const Table& table, int row, int column) const {
    if (row == 0) return {column == 0 ? "期号" : column == 1 ? "指标值" : "", QColor(255, 169, 128)};
    const bool is_draw = row - feature_fixed_rows < table.draws.count;
    const int draw = table.draws.first + row - feature_fixed_rows;
    if (column < feature_fixed_columns) {
        if (row == 1) return {{}, colours::heading};
        if (column == 0) return {is_draw ? table.dissection->draw_text(draw) : "选号区", {}, colours::blue};
        return {is_draw ? QString::number(table.dissection->values[draw]) : QString(), {}, value_text};
    }
    const auto [component, index] = table.columns[column - feature_fixed_columns];
    const ValueSplit& split = table.splits[component];
    if (row == 1) return {split.labels()[index], colours::heading};
    const bool hit =
        is_draw ? split.class_of(table.dissection->values[draw]) == index : feature_row_marks.contains(column);
    if (!hit) return {{}, shade_colour(component)};
    return menu_.marked({split.labels()[index], shade_colour(component), colours::ball_text}, (component + 1) % 9);
}

OmissionView::OmissionView(GridViewMenu& menu) : DrawGridView("ylfbd", menu) {
    for (int divisor = 3; divisor <= 20; ++divisor) cb_sortaccofq->addItem(QString("按除%1余数").arg(divisor));
    lay_out({cb_showzx, Row{"按类型显示", cb_specshow}, Row{"按类型排序", cb_sortaccofq}, Row{"常规顺序分区", cb_fq}});
    refill_on({cb_specshow, cb_sortaccofq, cb_fq});
    refill_on({cb_showzx});
}

void OmissionView::reset() {
    DrawGridView::reset();
    clear_choice();
}

void OmissionView::choose(int column) {
    const std::int32_t value = columns_[column - gap_fixed_columns].value;
    if (!selected_value) {
        selected_value = value;
    } else if (selected_value == value) {
        selected_value.reset();
    }
}

void OmissionView::calc_gap_table() {
    // Over fewer draws the busy window would only flash.
    constexpr int many_draws = 20'000;
    const DrawSpan rows = shown_draws();
    std::optional<showwait> busy;
    if (rows.count > many_draws) busy.emplace(this, "正在统计中，请稍候...");
    shown_ = dissection_;
    rows_ = rows;
    columns_ = calc_gap_stats(*shown_, rows_, cb_sortaccofq->currentIndex(), int_of(cb_fq));
}

void OmissionView::refill() {
    fill({}, -1);
    if (dissection_->range_size() > max_gap_columns) {
        // The window may still be on its way to the screen.
        return QTimer::singleShot(
            0, this, [this] { show_message(this, "该指标取值范围太宽,不宜用图表显示，请选择取值范围小于200的指标"); });
    }
    calc_gap_table();
    const QString numbers = shown_->count() > 0 ? shown_->numbers_text(0) : QString();
    FrozenGrid::Contents contents{
        .rows = rows_.count + 2 + int(gap_summaries.size()),
        .columns = gap_fixed_columns + int(columns_.size()),
        .fixed_rows = 1,
        .fixed_widths = {draw_column_width(), std::max(grid_->width_for(numbers), grid_->width_for("开奖号")),
                         value_column_width()},
        .cell = std::bind_front(&OmissionView::cell, this)};
    if (cb_showzx->isChecked()) contents.joined_column = std::bind_front(&OmissionView::hit_column, this);
    fill(std::move(contents), rows_.count + 1);
}

Cell OmissionView::cell(int row, int column) const {
    const bool is_fixed = column < gap_fixed_columns;
    if (row == 0) {
        return {is_fixed ? gap_headings[column] : QString::number(columns_[column - gap_fixed_columns].value),
                colours::heading};
    }
    if (row <= rows_.count) return draw_cell(row - 1, column);
    if (row > rows_.count + 1) {
        Cell summary = summary_cell(row - rows_.count - 2, column);
        summary.background = row % 2 == 1 ? QColor(176, 240, 182) : QColor(236, 176, 240);
        return summary;
    }
    if (is_fixed) return {column == 0 ? "选号区" : "", {}, colours::blue};
    if (selected_value != columns_[column - gap_fixed_columns].value) return {};
    return menu_.marked({QString::number(*selected_value), {}, colours::white}, 0);
}

Cell OmissionView::draw_cell(int row, int column) const {
    const int draw = rows_.first + row;
    if (column == 0) return {shown_->draw_text(draw), {}, colours::blue};
    if (column == 1) return {shown_->numbers_text(draw), {}, colours::red};
    if (column == 2) return {QString::number(shown_->values[draw]), {}, value_text};
    const GapColumn& gaps = columns_[column - gap_fixed_columns];
    const QColor shade = shade_colour(gaps.shade);
    if (!passes(GapFilter(cb_specshow->currentIndex()), gaps.value)) return {{}, shade};
    if (const int omission = gaps.omission_at(row)) return {QString::number(omission), shade, colours::omission_text};
    return menu_.marked({QString::number(gaps.value), shade, colours::ball_text}, 0);
}

Cell OmissionView::summary_cell(int summary, int column) const {
    const auto [caption, figure] = gap_summaries[summary];
    if (column < gap_fixed_columns) return {column == 0 ? caption : ""};
    return {QString::number(columns_[column - gap_fixed_columns].gap_stats.*figure)};
}

std::optional<int> OmissionView::hit_column(int row) const {
    if (row > rows_.count) return std::nullopt;
    const auto hit = std::ranges::find(columns_, shown_->values[rows_.first + row - 1], &GapColumn::value);
    if (hit == columns_.end()) return std::nullopt;
    return gap_fixed_columns + int(hit - columns_.begin());
}

}  // namespace lumora
