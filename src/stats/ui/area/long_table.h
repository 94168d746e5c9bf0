#pragma once

#include <QScrollBar>
#include <cstdint>

#include "widgets/table.h"

namespace lumora::stats {

/// A table of any number of rows. Qt's views keep memory for each row and measure their height in an int, so this
/// one's model holds only the rows in sight, and a scroll bar of its own moves the contents through them.
class LongTable : public TableView {
public:
    using RowSource = std::function<Cell(std::int64_t row, int column)>;

    explicit LongTable(const QString& name);

    /// Shows the first rows.
    void set_rows(const QStringList& headings, std::int64_t row_count, RowSource source);

    /// For the caller to lay out beside the table.
    QScrollBar* const bar;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void fit_page(const QStringList& headings);
    void scroll_to(std::int64_t first);
    int rows_in_sight() const;
    std::int64_t last_first() const { return row_count_ - contents().rowCount(); }
    std::int64_t rows_per_step() const;

    RowSource source_;
    std::int64_t row_count_ = 0;
    std::int64_t first_ = 0;
    int wheel_rest_ = 0;
};

}  // namespace lumora::stats
