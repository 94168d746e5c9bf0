#include "killfix/ui/result_grid.h"

#include <QHeaderView>
#include <QMouseEvent>
#include <QPainter>

#include "widgets/colours.h"

namespace lumora::killfix {
namespace {

using enum scheme_kind;
using Role = ResultTable::Role;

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

Cell kill_list_cell(const ResultTable& table, int row, const QString& text, const QColor& fill) {
    std::vector<ListItem> items;
    // The self-defined kill paints a list only beside its indicator's value.
    if (table.kind() != selfsh || table.analysis().is_draw_row(row)) {
        for (const std::int32_t value : table.kill_list(row))
            items.push_back({table.list_item(value), table.analysis().is_drawn(row, value)});
    }
    return list_cell(text, fill, std::move(items),
                     table.kind() == xtjs ? QString() : table.list_item(0).replace(' ', '0') + '0');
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

/// A text as wide as the column's texts can become.
QString width_sample(const ResultTable& table, Role role) {
    const Analysis& analysis = table.analysis();
    const scheme_kind kind = table.kind();
    switch (role) {
        case Role::sequence: return QString::number(analysis.draw_count());
        case Role::draw: return QString::number(last_real_draw_id);
        case Role::drawn: return analysis.is_draw_row(1) ? table.text(1, int(Role::drawn)) : QString();
        case Role::outcome: return kind == ddtj ? "豹子号除外" : "000000";
        case Role::formula:
            if (kind == ddtj) return QString(std::max(analysis.game().playway_main_count, 4), '0') + "    正确";
            return is_on_indicator(kind) ? "0000    正确" : "00    正确";
        case Role::kill_list: return QString(is_on_indicator(kind) ? "0000" : "000").repeated(analysis.formula_count());
        case Role::hit_formulas: return QString("00,").repeated(std::min(analysis.formula_count(), 15));
        case Role::hit_values: return QString("00,").repeated(std::min(analysis.formula_count(), max_positions));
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
    horizontalHeader()->setMinimumSectionSize(1);
    connect(horizontalHeader(), &QHeaderView::sectionPressed, this, [this] { emit row_pressed(0); });
}

void ResultGrid::show_table(const std::shared_ptr<const ResultTable>& table) {
    set_contents(table->row_texts(0), table->row_count() - 1,
                 [table](int row, int column) { return cell_of(*table, row + 1, column); });
    for (int column = 0; column < table->column_count(); ++column)
        fit_column(column, width_sample(*table, table->role(column)));
    if (table->kind() == xtjs) setColumnWidth(int(Role::drawn), 1);
    go_to_row(table->accuracy_row() - 1);
}

void ResultGrid::mousePressEvent(QMouseEvent* event) {
    const QModelIndex index = indexAt(event->position().toPoint());
    if (event->button() == Qt::LeftButton) TableView::mousePressEvent(event);
    if (index.isValid()) emit row_pressed(index.row() + 1);
}

}  // namespace lumora::killfix
