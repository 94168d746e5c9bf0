#include "killfix/ui/result_grid.h"

#include <QHeaderView>
#include <QMouseEvent>
#include <QPainter>
#include <numeric>
#include <utility>

#include "widgets/colours.h"

namespace lumora::killfix {
namespace {

using enum scheme_kind;
using Role = ResultTable::Role;

/// Of a column that shows nothing until the user pulls it open.
constexpr int folded_width = 1;

constexpr QColor accuracy_fill(255, 162, 255);
constexpr QColor right_fill(139, 248, 145);
constexpr QColor partial_fill(214, 234, 235);
constexpr QColor right_text(13, 4, 172);
constexpr QColor wrong_text(194, 75, 24);
constexpr QColor draw_text(204, 102, 219);
constexpr QColor xtjs_drawn_text(0, 96, 96);

/// Some kinds colour the rows that went well, the others each right formula.
QColor fill_of(const ResultTable& table, int row, bool right_formula) {
    if (!table.analysis().is_draw_row(row)) return colours::white;
    if (table.kind() == ddtj) {
        const QString verdict = table.base_verdict(row);
        return verdict == "是" ? right_fill : verdict == "否" ? colours::white : partial_fill;
    }
    const bool by_row = table.kind() == lmsh || is_on_indicator(table.kind());
    return (by_row ? table.hit_formulas(row).empty() : right_formula) ? right_fill : colours::white;
}

QColor text_colour_of(scheme_kind kind, Role role, bool right_formula) {
    switch (role) {
        case Role::sequence: return colours::blue;
        case Role::draw: return draw_text;
        case Role::drawn: return kind == xtjs ? xtjs_drawn_text : colours::red;
        default: return right_formula ? right_text : kind == xtjs ? colours::red : wrong_text;
    }
}

/// What stands for one item of a list, with the gap after it.
QString list_pitch(const ResultTable& table) {
    return table.list_item(0).replace(' ', '0') + '0';
}

Cell kill_list_cell(const ResultTable& table, int row, const QString& text, const QColor& fill) {
    std::vector<ListItem> items;
    // The self-defined kill paints a list only beside its indicator's value.
    if (table.kind() != selfsh || table.analysis().is_draw_row(row)) {
        for (const std::int32_t value : table.kill_list(row))
            items.push_back({table.list_item(value), table.analysis().is_drawn(row, value)});
    }
    return list_cell(text, fill, std::move(items), table.kind() == xtjs ? QString() : list_pitch(table));
}

Cell cell_of(const ResultTable& table, int row, int column) {
    const QString text = table.text(row, column);
    if (row == table.repeated_heading_row()) return {text, heading_fill, colours::black};
    if (row == table.accuracy_row()) return {text, accuracy_fill, colours::black};
    const Role role = table.role(column);
    const bool right = role == Role::formula && table.analysis().is_right(row, table.formula_at(column));
    const QColor fill = fill_of(table, row, right);
    if (role == Role::kill_list) return kill_list_cell(table, row, text, fill);
    return {text, fill, text_colour_of(table.kind(), role, right)};
}

/// The most that `count(row)` comes to in the latest rows, which stand for the others.
int most_in_latest_rows(const Analysis& analysis, const std::function<std::size_t(int row)>& count) {
    constexpr int latest_rows = 100;
    std::size_t most = 0;
    for (int row = std::max(analysis.prediction_row() - latest_rows, 1); row <= analysis.prediction_row(); ++row)
        most = std::max(most, count(row));
    return int(most);
}

QString kill_list_sample(const ResultTable& table, const QString& widest_value) {
    const Analysis& analysis = table.analysis();
    const int listed = most_in_latest_rows(analysis, [&](int row) { return table.kill_list(row).size(); });
    const auto possible = std::min<std::int64_t>(analysis.formula_count(), analysis.subject().range.size());
    return (table.kind() == xtjs ? widest_value + "  " : list_pitch(table)).repeated(std::max(listed, int(possible)));
}

/// A text as wide as the column's texts can be expected to become.
QString width_sample(const ResultTable& table, Role role) {
    const Analysis& analysis = table.analysis();
    const int digits = int(QString::number(analysis.subject().range.max).size());
    const QString value(std::max(digits, table.kind() == ddtj ? analysis.game().playway_main_count : 2), '0');
    switch (role) {
        case Role::sequence: return QString::number(analysis.draw_count());
        case Role::draw: return QString::number(last_real_draw_id);
        case Role::drawn: return analysis.is_draw_row(1) ? table.text(1, int(Role::drawn)) : QString();
        case Role::outcome: return table.kind() == ddtj ? "豹子号除外" : value;
        case Role::formula: return value + "    正确";
        case Role::kill_list: return kill_list_sample(table, value);
        case Role::hit_formulas:
            return QString("00,").repeated(
                most_in_latest_rows(analysis, [&](int row) { return table.hit_formulas(row).size(); }));
        case Role::hit_values:
            return QString("00,").repeated(std::min(analysis.formula_count(), int(analysis.drawn(1).size())));
        default: return {};
    }
}

}  // namespace

Cell list_cell(const QString& text, const QColor& background, std::vector<ListItem> items, const QString& pitch) {
    const auto paint = [items = std::move(items), pitch](QPainter& painter, const QRect& rect) {
        QRect room = rect.adjusted(2, 0, 0, 0);
        for (const ListItem& item : items) {
            if (room.isEmpty()) break;
            painter.setPen(item.drawn ? colours::red : colours::black);
            painter.drawText(room, Qt::AlignVCenter, item.text);
            room.adjust(painter.fontMetrics().horizontalAdvance(pitch.isEmpty() ? item.text + "  " : pitch), 0, 0, 0);
        }
    };
    return {.text = text, .background = background, .foreground = Qt::transparent, .decoration = paint};
}

ResultGrid::ResultGrid(const QString& name) : TableView(name) {
    set_heading_colours(heading_fill, colours::black);
    horizontalHeader()->setMinimumSectionSize(folded_width);
    connect(horizontalHeader(), &QHeaderView::sectionPressed, this, [this] { emit row_pressed(0); });
    connect(this, &TableView::cell_pressed, this,
            [this](const QModelIndex& cell) { emit row_pressed(cell.row() + 1); });
}

void ResultGrid::show_table(const std::shared_ptr<const ResultTable>& table) {
    set_contents(table->row_texts(0), table->row_count() - 1,
                 [table](int row, int column) { return cell_of(*table, row + 1, column); });
    for (int column = 0; column < table->column_count(); ++column)
        fit_column(column, width_sample(*table, table->role(column)));
    if (table->kind() == xtjs) setColumnWidth(int(Role::drawn), folded_width);
    fitted_widths_.clear();
    for (int column = 0; column < table->column_count(); ++column) fitted_widths_.push_back(columnWidth(column));
    spread_columns();
    go_to_row(table->accuracy_row() - 1);
}

void ResultGrid::clear() {
    fitted_widths_.clear();
    set_texts({}, {});
}

void ResultGrid::resizeEvent(QResizeEvent* event) {
    TableView::resizeEvent(event);
    if (event->size().width() != event->oldSize().width()) spread_columns();
}

void ResultGrid::spread_columns() {
    const int fitted = std::accumulate(fitted_widths_.begin(), fitted_widths_.end(), 0);
    const int room = std::max(viewport()->width(), fitted);
    int covered = 0;
    int edge = 0;
    for (int column = 0; column < std::ssize(fitted_widths_); ++column) {
        covered += fitted_widths_[column];
        const bool folded = fitted_widths_[column] == folded_width;
        const int next_edge = folded ? edge + folded_width : int(std::int64_t(covered) * room / fitted);
        setColumnWidth(column, next_edge - std::exchange(edge, next_edge));
    }
}

// The left button alone moves the current row; the grid's own press says `cell_pressed`.
void ResultGrid::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) return TableView::mousePressEvent(event);
    if (const QModelIndex index = indexAt(event->position().toPoint()); index.isValid())
        emit row_pressed(index.row() + 1);
}

}  // namespace lumora::killfix
