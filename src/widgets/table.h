#pragma once

#include <QAbstractTableModel>
#include <QColor>
#include <QPointer>
#include <QTableView>
#include <functional>

#include "widgets/focus_mark.h"

namespace lumora {

/// What one cell of a table shows. An unset colour is the palette's.
struct Cell {
    QString text;
    QColor background;
    QColor foreground;
    Qt::Alignment alignment = Qt::AlignCenter;
    /// Paints over the background and under the text: a ball, a bar, a mark.
    std::function<void(QPainter& painter, const QRect& rect)> decoration;
};

/// A read-only table that asks for a cell only when it is shown. Rows and columns count from 0, below the headings.
class TableModel : public QAbstractTableModel {
    Q_OBJECT

public:
    /// Must not throw, and must stay valid until the contents are replaced: let it hold the values it shows.
    using CellSource = std::function<Cell(int row, int column)>;

    using QAbstractTableModel::QAbstractTableModel;

    void set_contents(const QStringList& headings, int row_count, CellSource source);
    Cell cell(int row, int column) const { return source_(row, column); }
    const QStringList& headings() const { return headings_; }

    int rowCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : row_count_; }
    int columnCount(const QModelIndex& parent = {}) const override {
        return parent.isValid() ? 0 : int(headings_.size());
    }
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    QStringList headings_;
    int row_count_ = 0;
    CellSource source_;
};

/// The program's grid: coloured headings over the cells of a `TableModel`, with one row selected at a time.
class TableView : public MarksItemFocusWhenBlank<QTableView> {
    Q_OBJECT

public:
    explicit TableView(const QString& name);

    void set_contents(const QStringList& headings, int row_count, TableModel::CellSource source);
    /// For small tables of ready texts.
    void set_texts(const QStringList& headings, QList<QStringList> rows);
    const TableModel& contents() const { return *model_; }

    /// Repaints after the values behind the cells changed.
    void refresh() { viewport()->update(); }

    void set_heading_colours(const QColor& background, const QColor& text);
    /// Makes a column wide enough for `sample` and for its heading.
    void fit_column(int column, const QString& sample);
    /// Fits every column to its heading and to its first and last rows.
    void fit_columns();

    /// -1 when no row is selected.
    int current_row() const;
    /// Selects a row and scrolls to it; a row outside the table is ignored.
    void go_to_row(int row);

    /// Lays a field over a cell, in place of the one laid before, and gives it the keyboard; the table owns it. A null
    /// field only takes the last one away. As an edit in a grid ends, Esc in the field takes it away and leaves the
    /// keyboard on the cell. Tab goes on from the field to the control after the table, and Shift+Tab back to the
    /// table, never to the field.
    void lay_over(const QModelIndex& cell, QWidget* field);

signals:
    // A grid whose cells act on a click or a double click takes these in place of Qt's signals of the mouse, and so
    // works by keyboard too. While neither has a receiver, Space and Enter keep their usual meaning.

    /// A cell was pressed with the mouse, or Space was pressed on the current cell; or Enter, where no double click
    /// chooses the cell.
    void cell_pressed(const QModelIndex& cell);
    /// A cell was double-clicked, or Enter was pressed on the current cell.
    void cell_chosen(const QModelIndex& cell);

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void take_away_laid_over();

    TableModel* model_;
    QPointer<QWidget> laid_over_;
    QPersistentModelIndex laid_over_cell_;
    bool scroll_when_shown_ = false;
};

}  // namespace lumora
