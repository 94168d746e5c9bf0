#pragma once

#include <set>

#include "indicators/dissection/omissions.h"
#include "indicators/indicators.h"
#include "indicators/ui/dissection/dissection_view.h"
#include "indicators/ui/dissection/frozen_grid.h"
#include "indicators/ui/dissection/scroll_menus.h"

namespace lumora {

/// A page with a grid row for each draw of a range, and below them a row 选号区 in which the user marks cells.
class DrawGridView : public DissectionView {
public:
    void reset() override { range_.reset(dissection_); }

protected:
    /// `name` goes into the names of the controls.
    DrawGridView(const QString& name, GridViewMenu& menu);

    /// Lays out the page, with `tools` after the range, the cell width and 刷新.
    void lay_out(std::initializer_list<LayoutItem> tools);
    DrawSpan shown_draws() const;
    /// Shows `contents` at the chosen cell width. `choice_row` is the row 选号区.
    void fill(FrozenGrid::Contents contents, int choice_row);
    /// A click on a scrolling cell of that row.
    virtual void choose(int column) = 0;
    virtual void clear_choice() = 0;

    int draw_column_width() const;
    int value_column_width() const;

    GridViewMenu& menu_;
    FrozenGrid* const grid_;

private:
    void press(int row, int column, Qt::MouseButton button);

    const DrawRangeCombos range_;
    QComboBox* const cell_width_;
    QPushButton* const refresh_;
    int choice_row_ = -1;
};

/// 特性图表 (txd): the class of each value under every component.
class FeatureView : public DrawGridView {
public:
    FeatureView(Indicators& indicators, GridViewMenu& menu);

    void reset() override;

protected:
    void refill() override;
    void choose(int column) override;
    void clear_choice() override { feature_row_marks.clear(); }

private:
    struct Table;

    Cell cell(const Table& table, int row, int column) const;

    Indicators& indicators_;
    std::set<int> feature_row_marks;  ///< the marked columns
    QPushButton* const b_txd_set = button("b_txd_set", "组件设置");
    QPushButton* const b_txd_fqfw = button("b_txd_fqfw", "分区及范围");
};

/// 遗漏分布图表 (ylfbd): a column for each value, with its hits and its omissions.
class OmissionView : public DrawGridView {
public:
    explicit OmissionView(GridViewMenu& menu);

    void reset() override;

protected:
    void refill() override;
    void choose(int column) override;
    void clear_choice() override { selected_value.reset(); }

private:
    void calc_gap_table();
    Cell cell(int row, int column) const;
    Cell draw_cell(int row, int column) const;
    Cell summary_cell(int summary, int column) const;
    std::optional<int> hit_column(int row) const;

    /// What the grid shows.
    std::shared_ptr<const Dissection> shown_;
    DrawSpan rows_;
    std::vector<GapColumn> columns_;
    std::optional<std::int32_t> selected_value;

    QComboBox* const cb_specshow = combo_box("cb_specshow", {"显示全部", "显示奇数号", "显示偶数号", "显示质数号",
                                                             "显示合数号", "显示0路号", "显示1路号", "显示2路号"});
    QComboBox* const cb_sortaccofq = combo_box("cb_sortaccofq", {"常规顺序", "按质合", "按奇偶"});
    QComboBox* const cb_fq = number_combo("cb_fq", 2, 15, 2);
    QCheckBox* const cb_showzx = check_box("cb_showzx", "显示折线图");
};

}  // namespace lumora
