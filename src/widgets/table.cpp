#include "widgets/table.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QMetaMethod>
#include <QPainter>
#include <QStyledItemDelegate>
#include <QTimer>

#include "widgets/colours.h"
#include "widgets/focus_mark.h"

namespace lumora {
namespace {

constexpr int text_margin = 4;

class CellDelegate : public QStyledItemDelegate {
public:
    CellDelegate(const TableModel& model, QObject* parent) : QStyledItemDelegate(parent), model_(model) {}

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        const Cell cell = model_.cell(index.row(), index.column());
        painter->save();
        const bool selected = option.state & QStyle::State_Selected;
        // A style may already have filled the selected row with its solid highlight.
        if (selected) painter->fillRect(option.rect, option.palette.base());
        if (cell.background.isValid()) painter->fillRect(option.rect, cell.background);
        if (selected) {
            // A tint, so that the colours that carry meaning stay readable.
            QColor tint = option.palette.color(QPalette::Active, QPalette::Highlight);
            tint.setAlpha(80);
            painter->fillRect(option.rect, tint);
        }
        if (cell.decoration) cell.decoration(*painter, option.rect);
        const int margin = cell.alignment & Qt::AlignHCenter ? 0 : text_margin;
        const QRect room = option.rect.adjusted(margin, 0, -margin, 0);
        const bool may_shorten = cell.text.size() > 3;
        painter->setFont(option.font);
        painter->setPen(cell.foreground.isValid() ? cell.foreground : option.palette.color(QPalette::Text));
        painter->drawText(
            room, int(cell.alignment | Qt::AlignVCenter),
            may_shorten ? option.fontMetrics.elidedText(cell.text, Qt::ElideRight, room.width()) : cell.text);
        // The current cell of a table that has the keyboard.
        if (option.state & QStyle::State_HasFocus) paint_focus_mark(*painter, option.rect);
        painter->restore();
    }

private:
    const TableModel& model_;
};

/// Headings in the table's own colours, whatever the style.
class Headings : public QHeaderView {
public:
    explicit Headings(QWidget* parent) : QHeaderView(Qt::Horizontal, parent) {}

    QColor background = colours::heading;
    QColor text = colours::black;

protected:
    void paintSection(QPainter* painter, const QRect& rect, int section) const override {
        painter->fillRect(rect, background);
        painter->setPen(background.darker(125));
        painter->drawLine(rect.topRight(), rect.bottomRight());
        painter->drawLine(rect.bottomLeft(), rect.bottomRight());
        painter->setPen(text);
        painter->drawText(rect, Qt::AlignCenter, model()->headerData(section, Qt::Horizontal).toString());
    }
};

}  // namespace

void TableModel::set_contents(const QStringList& headings, int row_count, CellSource source) {
    beginResetModel();
    headings_ = headings;
    row_count_ = row_count;
    source_ = std::move(source);
    endResetModel();
}

QVariant TableModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid()) return {};
    const auto colour = [](const QColor& value) { return value.isValid() ? QVariant(value) : QVariant(); };
    switch (role) {
        case Qt::DisplayRole: return cell(index.row(), index.column()).text;
        case Qt::BackgroundRole: return colour(cell(index.row(), index.column()).background);
        case Qt::ForegroundRole: return colour(cell(index.row(), index.column()).foreground);
        default: return {};
    }
}

QVariant TableModel::headerData(int section, Qt::Orientation orientation, int role) const {
    return orientation == Qt::Horizontal && role == Qt::DisplayRole ? headings_.value(section) : QVariant();
}

TableView::TableView(const QString& name) : model_(new TableModel(this)) {
    setObjectName(name);
    setHorizontalHeader(new Headings(this));
    horizontalHeader()->setSectionsClickable(true);
    horizontalHeader()->setMinimumSectionSize(8);
    verticalHeader()->hide();
    verticalHeader()->setMinimumSectionSize(8);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 7);
    setModel(model_);
    setItemDelegate(new CellDelegate(*model_, this));
    setSelectionBehavior(SelectRows);
    setSelectionMode(SingleSelection);
    setEditTriggers(NoEditTriggers);
    setHorizontalScrollMode(ScrollPerPixel);
    setTabKeyNavigation(false);
    connect(this, &QAbstractItemView::pressed, this, &TableView::cell_pressed);
    connect(this, &QAbstractItemView::doubleClicked, this, &TableView::cell_chosen);
}

void TableView::set_contents(const QStringList& headings, int row_count, TableModel::CellSource source) {
    model_->set_contents(headings, row_count, std::move(source));
}

void TableView::set_texts(const QStringList& headings, QList<QStringList> rows) {
    const int row_count = int(rows.size());
    set_contents(headings, row_count,
                 [rows = std::move(rows)](int row, int column) { return Cell{rows[row].value(column)}; });
}

void TableView::set_heading_colours(const QColor& background, const QColor& text) {
    auto* headings = static_cast<Headings*>(horizontalHeader());
    headings->background = background;
    headings->text = text;
    headings->viewport()->update();
}

void TableView::fit_column(int column, const QString& sample) {
    const auto width = [this](const QString& text) { return fontMetrics().size(0, text).width(); };
    setColumnWidth(column, std::max(width(sample), width(model_->headings().value(column))) + 4 * text_margin);
}

void TableView::fit_columns() {
    constexpr int rows_at_each_end = 20;
    const int rows = model_->rowCount();
    for (int column = 0; column < model_->columnCount(); ++column) {
        QString widest;
        int widest_width = 0;
        for (int row = 0; row < rows; ++row) {
            if (row == rows_at_each_end) row = std::max(row, rows - rows_at_each_end);
            const QString text = model_->cell(row, column).text;
            if (const int width = fontMetrics().horizontalAdvance(text); width > widest_width) {
                widest = text;
                widest_width = width;
            }
        }
        fit_column(column, widest);
    }
}

int TableView::current_row() const {
    return selectionModel()->hasSelection() ? currentIndex().row() : -1;
}

void TableView::go_to_row(int row) {
    // The current cell is the one marked while the table has the keyboard, so not one of a hidden column.
    int column = 0;
    while (column + 1 < model_->columnCount() && isColumnHidden(column)) ++column;
    const QModelIndex index = model_->index(row, column);
    if (!index.isValid()) return;
    setCurrentIndex(index);
    scrollTo(index);
    scroll_when_shown_ = !isVisible();
}

void TableView::keyPressEvent(QKeyEvent* event) {
    const auto heard = [this](auto signal) { return isSignalConnected(QMetaMethod::fromSignal(signal)); };
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    const bool space = event->key() == Qt::Key_Space;
    const QModelIndex cell = currentIndex();
    const bool chosen = enter && heard(&TableView::cell_chosen);
    const bool pressed = (enter || space) && !chosen && heard(&TableView::cell_pressed);
    if ((!chosen && !pressed) || (event->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier || !cell.isValid())
        return MarksItemFocusWhenBlank::keyPressEvent(event);
    // A key held down must not tick a box on and off.
    if (!event->isAutoRepeat()) {
        if (chosen) {
            emit cell_chosen(cell);
        } else {
            emit cell_pressed(cell);
        }
    }
    event->accept();
}

void TableView::lay_over(const QModelIndex& cell, QWidget* field) {
    take_away_laid_over();
    if (!field) return;
    laid_over_ = field;
    laid_over_cell_ = cell;
    setIndexWidget(cell, field);
    field->setFocusPolicy(Qt::ClickFocus);
    setTabOrder(this, field);
    field->installEventFilter(this);
    field->setFocus(Qt::OtherFocusReason);
}

bool TableView::eventFilter(QObject* watched, QEvent* event) {
    if (watched == laid_over_ && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
        setCurrentIndex(laid_over_cell_);
        setFocus(Qt::OtherFocusReason);
        take_away_laid_over();
        return true;
    }
    return MarksItemFocusWhenBlank::eventFilter(watched, event);
}

void TableView::take_away_laid_over() {
    QWidget* const field = std::exchange(laid_over_, nullptr);
    if (!field) return;
    setIndexWidget(laid_over_cell_, nullptr);
    field->hide();
    field->deleteLater();  // after the key it may be handling
}

void TableView::showEvent(QShowEvent* event) {
    MarksItemFocusWhenBlank::showEvent(event);
    // The table has its final height only after the layouts around it have settled.
    if (std::exchange(scroll_when_shown_, false)) QTimer::singleShot(0, this, [this] { scrollTo(currentIndex()); });
}

}  // namespace lumora
