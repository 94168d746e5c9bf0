#pragma once

#include <QHeaderView>

#include "widgets/table.h"

class QLabel;

namespace lumora {

/// Keeps column 0 of a table in sight while the others scroll sideways, by showing it as the row headings.
class PinnedColumn : public QHeaderView {
public:
    /// Becomes the table's vertical header, and hides its column 0.
    explicit PinnedColumn(TableView* table);

    QSize sizeHint() const override { return {width_, defaultSectionSize()}; }

protected:
    void paintSection(QPainter* painter, const QRect& rect, int row) const override;

private:
    void follow_contents();

    TableView* const table_;
    QLabel* const heading_;
    int width_ = 0;
};

}  // namespace lumora
