#pragma once

#include "indicators/dissection/field_charts.h"
#include "indicators/dissection/trends.h"
#include "indicators/ui/dissection/trend_view.h"

// The four trends that have a point for each draw.
namespace lumora {

/// 均值走势图 (jzzs): the values and their moving means.
class MeanTrendView : public DrawTrendView {
public:
    MeanTrendView(const Core& core, AutoScrollMenu& menu);

protected:
    void paint(QPainter& painter, const QRect& area) const override;

private:
    struct Line {
        QCheckBox* shown;
        int length;  ///< of the mean; 1 for the values themselves
        QColor colour;
    };

    /// In tenths.
    tcoordinate value_axes(const QPainter& painter, const QRect& area) const;
    void export_values();

    const Core& core_;
    const std::array<Line, 6> lines_;
};

/// 余数走势图 (yszsd): the remainders by two or three divisors, one chart above the other.
class ResidueTrendView : public DrawTrendView {
public:
    ResidueTrendView();

protected:
    void paint(QPainter& painter, const QRect& area) const override;

private:
    void draw_remainder_trend(QPainter& painter, const QRect& area, int divisor, const QColor& colour) const;

    QComboBox* const cb_ysstyle =
        combo_box("cb_ysstyle", {"除三、除四、除五余数", "除六、除七余数", "除八、除九余数", "除十、除十一余数",
                                 "除十二、除十三余数", "除十四、除十五余数"});
};

/// 数据分布图 (sjfbd): each draw in the row of its value, the rows grouped by their remainders.
class DataDistributionView : public DrawTrendView {
public:
    explicit DataDistributionView(AutoScrollMenu& menu);

protected:
    void refill() override;
    void paint(QPainter& painter, const QRect& area) const override;

private:
    void rebuild_rows();

    DistributionRows rows_;
    /// How many rows the y axis has room for: those of the range in the edits, even when it was not built.
    int row_places_ = 0;
    QComboBox* const cb_fbd_style = combo_box("cb_fbd_style");
    QLineEdit* const e_fbd_min = line_edit("e_fbd_min", "0");
    QLineEdit* const e_fbd_max = line_edit("e_fbd_max", "35");
    QPushButton* const b_fbd_gx = button("b_fbd_gx", "更新");
};

/// 田野走势图 (tyzsd): each draw in the first of the user's rows that names its value.
class FieldTrendView : public DrawTrendView {
public:
    FieldTrendView(const Core& core, AutoScrollMenu& menu);

protected:
    void refill() override;
    void paint(QPainter& painter, const QRect& area) const override;

private:
    void load();
    void edit_rows();

    const Core& core_;
    FieldCharts charts_;
    QComboBox* const cb_tyd_zhs = number_combo("cb_tyd_zhs", 2, FieldCharts::most_rows, 4);
    QComboBox* const cb_mlsjtyzsd = combo_box("cb_mlsjtyzsd");
    QPushButton* const b_tyd_modify = button("b_tyd_modify", "修改田野图");
};

}  // namespace lumora
