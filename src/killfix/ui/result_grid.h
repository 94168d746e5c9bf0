#pragma once

#include <memory>
#include <vector>

#include "killfix/result_table.h"
#include "widgets/table.h"

namespace lumora::killfix {

inline constexpr QColor heading_fill(251, 183, 166);

/// One item of a list cell; a drawn one is painted red.
struct ListItem {
    QString text;
    bool drawn = false;
};

/// A cell that holds `text` but paints `items`, each as far from the next as `pitch` is wide.
/// Without a pitch, two blanks follow each item.
Cell list_cell(const QString& text, const QColor& background, std::vector<ListItem> items, const QString& pitch);

/// Shows a `ResultTable`, whose row numbers it speaks in: row 0 is its header.
class ResultGrid : public TableView {
    Q_OBJECT

public:
    explicit ResultGrid(const QString& name);

    /// Selects the accuracy row.
    void show_table(const std::shared_ptr<const ResultTable>& table);
    void clear();
    /// 0 when none is selected.
    int selected_row() const { return current_row() + 1; }

signals:
    /// With any button, though only the left one moves the selection.
    void row_pressed(int row);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    /// Shares out the width that the columns leave over on a large screen.
    void spread_columns();

    std::vector<int> fitted_widths_;
};

}  // namespace lumora::killfix
