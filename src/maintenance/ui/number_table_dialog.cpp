#include "maintenance/ui/number_table_dialog.h"

#include <QHeaderView>
#include <QMouseEvent>
#include <QWindow>
#include <algorithm>

#include "formula/zones.h"
#include "platform/error.h"
#include "platform/text.h"
#include "platform/ui/boxes.h"
#include "widgets/colours.h"

namespace lumora::maintenance {
namespace {

/// The cells of the table: a row for each draw, then the picking row.
struct NumberCells {
    Cell operator()(int row, int column) const {
        const draw_record* draw = row < std::ssize(draws) ? &draws[row] : nullptr;
        if (column == 0) return {draw ? draw_caption(draw->id()) : "选号区", colours::white, colours::blue};
        if (column > game.number_count()) return {draw ? text_of(*draw) : "", colours::white, colours::dark_green};

        const int number = game.number_min + column - 1;
        if (!draw)
            return picks->contains(number) ? ball(number, colours::white, colours::white, 0) : Cell{{}, colours::white};
        const auto holds = [number](auto numbers) { return std::ranges::count(numbers, number) > 0; };
        const bool is_special = with_specials && holds(game.extra_numbers(*draw));
        if (!is_special && !holds(game.main_numbers(*draw))) return {{}, zones[column - 1]};
        return ball(number, zones[column - 1], colours::ball_text, is_special ? 1 : 0);
    }

    Cell ball(int number, const QColor& background, const QColor& text, int colour) const {
        return {inttostr2(number), background, text, Qt::AlignCenter, balls.decoration(large_ball, colour)};
    }

    QString text_of(const draw_record& draw) const {
        QString text = terminated(game.main_numbers(draw), " ", inttostr2);
        if (!with_specials) return text;
        return text + "| " + terminated(game.extra_numbers(draw), ",", inttostr2);
    }

    Game game;
    std::vector<draw_record> draws;
    std::vector<QColor> zones;
    bool with_specials;
    BallSprites balls;
    const std::set<int>* picks;
};

}  // namespace

NumberTableDialog::NumberTableDialog(const QString& name, const QString& caption, Core& core, Variant variant,
                                     QWidget* parent)
    : Dialog(name, caption, parent), core_(core), variant_(std::move(variant)), balls_(core) {
    sg_bhdb->setSelectionBehavior(QAbstractItemView::SelectItems);
    sg_bhdb->horizontalHeader()->setStretchLastSection(true);
    sg_bhdb->viewport()->installEventFilter(this);
    prefer_size(1010, 620);

    on(cb_fq, &QComboBox::activated, this, &NumberTableDialog::fill_grid);
    for (QRadioButton* choice : {rb_show_zh, rb_show_zhspec}) on_click(choice, this, &NumberTableDialog::fill_grid);
    on_click(add_action(pm2, "n_clearxh", "清除选号区"), this, [this] {
        picks.clear();
        sg_bhdb->refresh();
    });
    on_click(add_action(pm2, "n_xhtoyc", "将选号导入到预测区"), this, &NumberTableDialog::write_prediction);
    on_click(add_action(pm2, "n_clearyc", "清除预测区"), this, &NumberTableDialog::clear_prediction);
}

void NumberTableDialog::set_controls(Flow controls) {
    b_ok = button("b_ok", "关闭");
    on_click(b_ok, this, &QDialog::accept);
    controls.add(Row{"分区", cb_fq});
    set_layout(this,
               Column{grow(sg_bhdb), Row{grow(controls), hidden(panel(Row{rb_show_zh, rb_show_zhspec})), b_dc, b_ok}});
}

// Lies over the panel, frame and all, so that a desktop frame covers neither the row above nor the screen's edge.
void NumberTableDialog::cover(const QWidget& panel) {
    QMargins frame = windowHandle() ? windowHandle()->frameMargins() : QMargins();
    // Before the desktop has framed this window once, its frame is taken to be the main window's.
    const QWindow* main_window = panel.window()->windowHandle();
    if (frame.isNull() && !windowFlags().testFlag(Qt::FramelessWindowHint) && main_window)
        frame = main_window->frameMargins();
    setGeometry(QRect(panel.mapToGlobal(QPoint()), panel.size()).marginsRemoved(frame));
}

void NumberTableDialog::showEvent(QShowEvent* event) {
    Dialog::showEvent(event);
    if (event->spontaneous()) return;
    if (const QWidget* below = parentWidget()) cover(*below);
    picks.clear();
    guarded([this] { start(); });
}

std::vector<QColor> NumberTableDialog::zone_colours() const {
    const Game& game = core_.game;
    const int low = variant_.zones_count_from_one ? 1 : game.number_min;
    const int zones = int_of(cb_fq);
    std::vector<QColor> stripes;
    int zone = 1;
    for (int number = game.number_min; number <= game.number_max; ++number) {
        while (zone_bound(zones, low, game.number_max, zone) < number) ++zone;
        stripes.push_back(zone % 2 == 1 ? variant_.first_zone : variant_.second_zone);
    }
    return stripes;
}

void NumberTableDialog::fill_grid() {
    const Game& game = core_.game;
    QStringList headings{"期号"};
    for (int number = game.number_min; number <= game.number_max; ++number) headings << inttostr2(number);
    headings << QString();
    const auto draws = core_.working_set.records();
    const int picking_row = int(draws.size());
    sg_bhdb->set_contents(
        headings, picking_row + 1,
        NumberCells{game, {draws.begin(), draws.end()}, zone_colours(), rb_show_zhspec->isChecked(), balls_, &picks});
    fit_columns();
    sg_bhdb->setCurrentIndex(sg_bhdb->model()->index(picking_row, 1));
    sg_bhdb->scrollToBottom();
}

void NumberTableDialog::fit_columns() {
    const int numbers = sg_bhdb->model()->columnCount() - 2;
    if (numbers < 1) return;
    const QFontMetrics metrics = sg_bhdb->fontMetrics();
    const int text_width = metrics.horizontalAdvance("01 02 03 04 05 06 07 08") + 20;
    sg_bhdb->fit_column(0, QString::number(last_real_draw_id));
    const int share = (sg_bhdb->viewport()->width() - sg_bhdb->columnWidth(0) - text_width) / numbers;
    // Where the numbers are too many to stay readable, the table scrolls instead.
    const int width = std::max(share, metrics.horizontalAdvance("00") + 6);
    for (int column = 1; column <= numbers; ++column) sg_bhdb->setColumnWidth(column, width);
    sg_bhdb->setColumnWidth(numbers + 1, text_width);
}

bool NumberTableDialog::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Resize) {
        fit_columns();
        sg_bhdb->scrollTo(sg_bhdb->currentIndex());
    } else if (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick) {
        if (press(static_cast<QMouseEvent&>(*event))) return true;
    }
    return Dialog::eventFilter(watched, event);
}

bool NumberTableDialog::press(const QMouseEvent& event) {
    const QModelIndex cell = sg_bhdb->indexAt(event.pos());
    const int number = core_.game.number_min + cell.column() - 1;
    const bool in_picking_row = cell.row() == sg_bhdb->model()->rowCount() - 1;
    if (!in_picking_row || number < core_.game.number_min || number > core_.game.number_max) return false;
    if (event.button() == Qt::RightButton) {
        pm2->popup(event.globalPosition().toPoint() + QPoint(5, 0));
    } else if (event.button() == Qt::LeftButton) {
        if (picks.erase(number) == 0) picks.insert(number);
        sg_bhdb->setCurrentIndex(cell);
        sg_bhdb->refresh();
    }
    return true;
}

void NumberTableDialog::write_prediction() {
    const int count = core_.game.playway_main_count;
    if (std::ssize(picks) != count) throw Error(QString("选号区红号个数应为%1个").arg(count));
    std::vector<std::int32_t> numbers(picks.begin(), picks.end());
    numbers.insert(numbers.end(), variant_.predicted_specials.begin(), variant_.predicted_specials.end());
    core_.working_set.put(draw_record::of(PREDICTION_DRAW_ID, numbers));
    fill_grid();
}

void NumberTableDialog::clear_prediction() {
    if (!core_.working_set.remove_draw(PREDICTION_DRAW_ID)) return;
    // Its ranking goes with it, so that the last ranking belongs to the last draw again.
    core_.transform_table.setrecordcount(
        std::min(core_.transform_table.recordcount(), core_.working_set.recordcount()));
    fill_grid();
}

std::optional<QString> NumberTableDialog::choose_export_file() {
    return choose_file_to_save(this, {"导出到文本文件", "文本文件(*.txt)|*.txt", core_.path(), ".txt"});
}

}  // namespace lumora::maintenance
