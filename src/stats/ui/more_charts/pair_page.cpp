#include "stats/ui/more_charts/pair_page.h"

#include <QGroupBox>
#include <QHeaderView>
#include <limits>

#include "combine/ui/hand_over.h"
#include "platform/text.h"
#include "widgets/colours.h"
#include "widgets/draw_dialogs.h"
#include "widgets/pinned_column.h"

namespace lumora::stats {
namespace {

constexpr const char* all_draws = "所有";
constexpr int custom_range_at_start = 100;
constexpr int largest_cell = 44;
constexpr QColor ordinary_pair(209, 254, 254);
/// By `PairThresholds::Verdict`.
constexpr std::array verdict_colours{ordinary_pair, colours::red, colours::dark_green};

LayoutItem listed_pairs(PairThresholds::Verdict verdict, QLabel* caption, QListWidget* list) {
    QLabel* square = label({}, "■");
    set_text_colour(square, verdict_colours[verdict]);
    list->setUniformItemSizes(true);
    list->setMinimumWidth(list->fontMetrics().horizontalAdvance("00:00==>000次") + 32);
    list->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Expanding);
    return Column{Row{square, caption, Stretch{}}, grow(list)};
}

void show_pairs(QLabel* caption, const QString& wording, QListWidget* list, const QStringList& lines) {
    caption->setText(wording.arg(lines.size()));
    list->clear();
    list->addItems(lines);
}

}  // namespace

PairPage::PairPage(Combine& combine) : core_(combine.core) {
    set_layout(this, Column{group("生克条件", make_conditions(combine)),
                            grow(Row{grow(sg_xsxk), group("生克列表", make_lists())})});
    sg_xsxk->setSelectionBehavior(QAbstractItemView::SelectItems);
    new PinnedColumn(sg_xsxk);
    follow_latest_count();
    follow_draw(cb_xsxk_from, from_record_);
    follow_draw(cb_xsxk_to, to_record_);
}

LayoutItem PairPage::make_conditions(Combine& combine) {
    QRadioButton* rb_xsxk_nearqs = radio("rb_xsxk_nearqs", "近", true);
    QComboBox* cb_xsxk_xs = typed_number_combo("cb_xsxk_xs", 0, 1000, thresholds_.often_above);
    QComboBox* cb_xsxk_xk = typed_number_combo("cb_xsxk_xk", 0, 1000, thresholds_.rarely_below);
    QPushButton* b_moredb_xsxk = button("b_moredb_xsxk", "过滤条件");
    QWidget* latest = panel(Row{combo_xsxk_nearqs, "期统计", grow(sb_xsxk)});
    QWidget* custom = panel(Row{cb_xsxk_from, "<=统计区域<=", cb_xsxk_to, l_xsxk, Stretch{}});
    custom->setEnabled(false);
    custom->setMinimumWidth(440);

    on(rb_xsxk_self, &QRadioButton::toggled, this, [this, latest, custom](bool is_custom) {
        latest->setEnabled(!is_custom);
        custom->setEnabled(is_custom);
        invalidate();
    });
    follow_number(cb_xsxk_xs, 0, thresholds_.often_above, [this] { invalidate(); });
    follow_number(cb_xsxk_xk, 0, thresholds_.rarely_below, [this] { invalidate(); });
    on_click(b_moredb_xsxk, this, [this, &combine] { addforselfcond(combine, this); });
    return Row{Grid{{rb_xsxk_nearqs, latest}, {rb_xsxk_self, custom}},
               Space{16},
               Grid{{"相生：次数大于", cb_xsxk_xs}, {"相克：次数小于", cb_xsxk_xk}},
               Space{16},
               b_moredb_xsxk,
               Stretch{}};
}

LayoutItem PairPage::make_lists() {
    return Row{listed_pairs(PairThresholds::often, l_xsxk_xs, lb_xsxk_xs),
               listed_pairs(PairThresholds::rarely, l_xsxk_xk, lb_xsxk_xk)};
}

void PairPage::follow_latest_count() {
    for (const int count : {5, 10, 15, 20, 25, 30, 40, 50, 60, 70, 80, 90, 100, 150, 200, 250, 300}) {
        combo_xsxk_nearqs->addItem(QString::number(count));
    }
    combo_xsxk_nearqs->addItem(all_draws);
    combo_xsxk_nearqs->setCurrentIndex(combo_xsxk_nearqs->findText(QString::number(latest_count_)));
    sb_xsxk->setPageStep(10);

    follow_number(combo_xsxk_nearqs, 1, latest_count_, [this] { invalidate(); });
    on(combo_xsxk_nearqs, &QComboBox::currentTextChanged, this, [this](const QString& text) {
        if (text != all_draws) return;
        latest_count_ = std::numeric_limits<int>::max();
        invalidate();
    });
    on(sb_xsxk, &QScrollBar::valueChanged, this,
       [this](int count) { combo_xsxk_nearqs->setEditText(QString::number(count)); });
}

void PairPage::follow_draw(QComboBox* combo, int& record_number) {
    on(combo, &QComboBox::currentTextChanged, this, [this, &record_number](const QString& text) {
        const std::optional<int> id = try_int(text);
        const std::optional<int> found = id ? core_.working_set.find(*id) : std::nullopt;
        if (!found) return;
        record_number = *found;
        invalidate();
    });
}

void PairPage::offer_draws() {
    to_record_ = core_.working_set.recordcount();
    from_record_ = std::max(1, to_record_ - custom_range_at_start + 1);
    for (const auto& [combo, record_number] :
         {std::pair(cb_xsxk_from, from_record_), std::pair(cb_xsxk_to, to_record_)}) {
        const QSignalBlocker quiet(combo);
        fill_draw_numbers(combo, core_.working_set.records());
        combo->setMinimumContentsLength(10);
        combo->setCurrentIndex(record_number - 1);
    }
}

std::span<const draw_record> PairPage::chosen_draws() const {
    const std::span<const draw_record> draws = core_.working_set.records();
    const int count = int(draws.size());
    if (!rb_xsxk_self->isChecked()) return draws.last(std::min(latest_count_, count));
    const int last = std::min(to_record_, count);
    return draws.first(last).last(std::clamp(last - from_record_ + 1, 0, last));
}

void PairPage::refill() {
    if (std::exchange(range_stale_, false)) offer_draws();
    {
        // The bar stops at the number of draws; that must not overwrite what the user chose.
        const QSignalBlocker quiet(sb_xsxk);
        sb_xsxk->setRange(1, std::max(1, core_.working_set.recordcount()));
        sb_xsxk->setValue(latest_count_);
    }
    const std::span<const draw_record> draws = chosen_draws();
    l_xsxk->setText(rb_xsxk_self->isChecked() ? QString("共%1期").arg(draws.size()) : QString());

    const PairCounts counts(core_.game, draws);
    show_pairs(l_xsxk_xs, "相生[%1]", lb_xsxk_xs, counts.lines(thresholds_, PairThresholds::often));
    show_pairs(l_xsxk_xk, "相克[%1]", lb_xsxk_xk, counts.lines(thresholds_, PairThresholds::rarely));
    fill_matrix(counts);
}

void PairPage::fill_matrix(const PairCounts& counts) {
    const Game& game = core_.game;
    QStringList headings{QString()};
    int highest_count = 0;
    for (int number = game.number_min; number <= game.number_max; ++number) {
        headings << QString::number(number);
        for (int smaller = game.number_min; smaller < number; ++smaller)
            highest_count = std::max(highest_count, counts.count(smaller, number));
    }
    sg_xsxk->set_contents(
        headings, game.number_count(),
        [counts, thresholds = thresholds_, lowest = game.number_min](int row, int column) {
            if (column == 0) return Cell{QString::number(lowest + row), colours::heading, colours::black};
            if (column - 1 == row) return Cell{{}, ordinary_pair};
            const int count = counts.count(lowest + row, lowest + column - 1);
            return Cell{QString::number(count), verdict_colours[thresholds.judge(count)], colours::black};
        });
    smallest_cell_ = sg_xsxk->fontMetrics().horizontalAdvance(inttostr2(highest_count)) + 10;
    size_cells();
    sg_xsxk->setCurrentIndex(sg_xsxk->contents().index(0, 1));
}

void PairPage::resizeEvent(QResizeEvent* event) {
    RebuiltPage::resizeEvent(event);
    size_cells();
}

/// The cells are square, and grow where the whole matrix has room to.
void PairPage::size_cells() {
    const QSize room = sg_xsxk->maximumViewportSize();
    const int fitting = std::min(room.width(), room.height()) / core_.game.number_count();
    const int side = std::max(smallest_cell_, std::min(fitting, largest_cell));
    sg_xsxk->horizontalHeader()->setDefaultSectionSize(side);
    sg_xsxk->verticalHeader()->setDefaultSectionSize(side);
}

}  // namespace lumora::stats
