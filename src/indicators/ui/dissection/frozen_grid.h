#pragma once

#include <QAbstractScrollArea>
#include <vector>

#include "widgets/table.h"

namespace lumora {

/// A grid of narrow cells whose first rows and columns stay in place. It knows nothing of the cells out of sight, so
/// its cost does not grow with their number. Rows and columns count from 0, the fixed ones included.
class FrozenGrid : public QAbstractScrollArea {
    Q_OBJECT

public:
    /// A title in row 0 over several columns.
    struct Band {
        int first_column = 0;
        int columns = 0;
        QString title;
    };

    struct Contents {
        int rows = 0;
        int columns = 0;
        int fixed_rows = 0;
        std::vector<int> fixed_widths;  ///< one for each fixed column
        int cell_width = 20;
        TableModel::CellSource cell;
        std::vector<Band> bands;
        /// When set, a line joins these cells from row to row; a row without one breaks the line.
        std::function<std::optional<int>(int row)> joined_column;
        /// Whether the rows below the fixed ones are written in bold.
        bool bold = false;
    };

    static constexpr int row_height = 24;

    explicit FrozenGrid(const QString& name);

    /// Goes to the last row. A grid scrolled to an end stays there through changes of size.
    void set_contents(Contents contents);
    const Contents& contents() const { return contents_; }

    /// The width of a column that holds `sample`.
    int width_for(const QString& sample) const;
    /// Where a cell lies in the viewport, or would lie.
    QRect cell_rect(int row, int column) const;

signals:
    void pressed(int row, int column, Qt::MouseButton button);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    int fixed_columns() const { return int(contents_.fixed_widths.size()); }
    /// The corner at which the scrolling cells begin.
    QPoint body_corner() const;
    std::vector<int> visible_rows() const;
    std::vector<int> visible_columns() const;
    void fit_scroll_bars();
    void paint_bands(QPainter& painter) const;
    void paint_joining_line(QPainter& painter, const std::vector<int>& rows) const;

    Contents contents_;
};

}  // namespace lumora
