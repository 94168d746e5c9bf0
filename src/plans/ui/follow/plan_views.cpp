#include "plans/ui/follow/plan_views.h"

#include <QHeaderView>
#include <QPainter>
#include <QScrollBar>
#include <QStyledItemDelegate>

#include "plans/follow/plan_simulation.h"
#include "platform/text.h"
#include "widgets/colours.h"
#include "widgets/controls.h"

namespace lumora::plans {
namespace {

class PlanCardDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex&) const override {
        return {0, std::max(25, option.fontMetrics.height() + 8)};
    }

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        constexpr QColor card(247, 247, 255), selected_card(181, 178, 255), outline(21, 19, 19);
        const bool selected = option.state & QStyle::State_Selected;
        // Half a pixel puts the outlines on whole pixels.
        const QRectF outer = QRectF(option.rect).adjusted(3.5, 3.5, -2.5, -2.5);
        const QRectF inner = outer.adjusted(0, 0, -1, -1);
        painter->save();
        painter->fillRect(option.rect, colours::white);
        painter->setRenderHint(QPainter::Antialiasing);
        painter->setPen(outline);
        painter->setBrush(card);
        painter->drawRoundedRect(outer, 4, 4);
        painter->setBrush(selected ? selected_card : card);
        painter->drawRoundedRect(inner, 2.5, 2.5);

        painter->setFont(option.font);
        painter->setPen(selected ? colours::blue : colours::black);
        painter->drawText(
            inner, Qt::AlignCenter,
            option.fontMetrics.elidedText(index.data().toString(), Qt::ElideRight, int(inner.width()) - 4));
        if (option.state & QStyle::State_HasFocus) {
            painter->setPen(QPen(outline, 1, Qt::DotLine));
            painter->setBrush(Qt::NoBrush);
            painter->drawRect(outer.adjusted(-2, -2, 2, 2));
        }
        painter->restore();
    }
};

QString drawn_numbers_text(const draw_record& draw, const Game& game) {
    const auto main = game.main_numbers(draw), extra = game.extra_numbers(draw);
    if (!game.is_lotto) return join(main, "") + (extra.empty() ? "" : " - " + join(extra, ""));
    return join(main, " ", inttostr2) + ' ' + (extra.empty() ? "" : "- " + join(extra, " ") + ' ');
}

}  // namespace

QListWidget* plan_card_list(const QString& name) {
    QListWidget* list = list_box(name);
    list->setItemDelegate(new PlanCardDelegate(list));
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    return list;
}

void ssjh_kjh_grid(TableView& grid, const Core& core) {
    const auto drawn = core.working_set.real_draws();
    grid.set_contents(
        {"期号", "开奖号"}, int(drawn.size()),
        [draws = std::vector(drawn.begin(), drawn.end()), game = core.game](int row, int column) {
            return Cell{column == 0 ? QString::number(draws[row].id()) : drawn_numbers_text(draws[row], game)};
        });
    const QFontMetrics metrics = grid.fontMetrics();
    const int numbers_width =
        metrics.horizontalAdvance(core.game.is_lotto ? "  01 02 03 04 05 06 07 08  " : "  01234567  ");
    const int last_width = drawn.empty() ? 0 : metrics.horizontalAdvance(drawn_numbers_text(drawn.back(), core.game));
    const int id_width = metrics.horizontalAdvance("20110526001");
    grid.setColumnWidth(0, id_width);
    grid.setColumnWidth(1, numbers_width);
    grid.horizontalHeader()->setStretchLastSection(true);
    grid.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    grid.setFixedWidth(id_width + std::max(numbers_width, last_width + 12) + 2 * grid.frameWidth() +
                       grid.verticalScrollBar()->sizeHint().width());
    grid.go_to_row(int(drawn.size()) - 1);
}

Cell plan_formula_cell(const QString& text, int column) {
    return column == 0 ? Cell{text, colours::fixed_column, colours::blue} : Cell{text, colours::body, colours::black};
}

}  // namespace lumora::plans
