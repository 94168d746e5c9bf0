#include "combine/ui/common_indicator_page.h"

#include <QHeaderView>
#include <QScrollBar>

#include "combine/ui/formula_prompts.h"
#include "combine/ui/hover_hints.h"
#include "indicators/ui/choose_values.h"
#include "indicators/ui/dissection/dissect.h"
#include "indicators/ui/small_dialogs.h"
#include "platform/ui/sound.h"
#include "widgets/colours.h"
#include "widgets/layout.h"

namespace lumora {
namespace {

enum GridColumn { select_column, name_column, choose_column, values_column, tolerant_column, column_count };

constexpr int choose_sprite = 2;
constexpr Qt::Alignment at_left = Qt::AlignLeft | Qt::AlignVCenter;

}  // namespace

CommonIndicatorPage::CommonIndicatorPage(Combine& combine, CommonIndicators& catalogue)
    : combine_(combine), catalogue_(catalogue), sprites_(combine.core) {
    set_layout(this, Column{tc_regular, grow(i_loadzb)}, 6);
    tc_regular->setExpanding(false);
    tc_regular->setDrawBase(false);
    i_loadzb->setSelectionBehavior(QAbstractItemView::SelectItems);
    i_loadzb->setWordWrap(false);
    i_loadzb->verticalHeader()->setDefaultSectionSize(std::max(22, fontMetrics().height() + 4));
    i_loadzb->verticalScrollBar()->setObjectName("sb_loadzb_v");
    i_loadzb->horizontalScrollBar()->setObjectName("sb_loadzb_h");

    show_hover_hints(i_loadzb, std::bind_front(&CommonIndicatorPage::hint, this));
    // Queued, so that the press is over before a dialog takes the release away.
    const auto act = [this](const QModelIndex& index) { guarded([&] { act_on(index); }); };
    connect(i_loadzb, &TableView::cell_pressed, this, act, Qt::QueuedConnection);
    connect(i_loadzb, &QAbstractItemView::doubleClicked, this, [act](const QModelIndex& index) {
        if (index.column() == select_column || index.column() == tolerant_column) act(index);
    });
    on(tc_regular, &QTabBar::currentChanged, this, &CommonIndicatorPage::turn_to_tab);
    const auto click_tab = [this](int tab) {
        turn_to_tab(tab);
        if (tab >= 0 && tab == tc_regular->count() - 1) show_hint(this, catalogue_.summary());
    };
    connect(tc_regular, &QTabBar::tabBarClicked, this, click_tab, Qt::QueuedConnection);
    connect(&combine.news, &CombineNews::common_indicators_changed, this, &Page::invalidate);
}

void CommonIndicatorPage::refill() {
    const int row_count = int(catalogue_.tloadallinfo.size());
    i_loadzb->set_contents({"选", "指标名称", "取", "取值显示", "容错"}, row_count,
                           std::bind_front(&CommonIndicatorPage::cell, this));
    i_loadzb->clearSpans();
    for (int row = 0; row < row_count; ++row) {
        if (!indicator_at(row)) i_loadzb->setSpan(row, 0, 1, column_count);
    }
    i_loadzb->fit_column(select_column, " 选择 ");
    i_loadzb->fit_column(name_column, "除3余0号码个数遗漏值     ");
    i_loadzb->fit_column(choose_column, "取");
    i_loadzb->fit_column(tolerant_column, " 容错 ");
    i_loadzb->horizontalHeader()->setSectionResizeMode(values_column, QHeaderView::Stretch);
    i_loadzb->scrollToTop();
    fill_tabs();
}

void CommonIndicatorPage::fill_tabs() {
    const QSignalBlocker quiet(tc_regular);
    while (tc_regular->count() > 0) tc_regular->removeTab(0);
    for (int row = 0; const tloadallinfo_data& entry : catalogue_.tloadallinfo) {
        if (entry.is_title()) tc_regular->setTabData(tc_regular->addTab(entry.caption), row);
        ++row;
    }
    tc_regular->addTab("取值汇总");
}

void CommonIndicatorPage::turn_to_tab(int tab) {
    const QVariant title_row = tc_regular->tabData(tab);
    if (!title_row.isValid()) return;
    i_loadzb->scrollTo(i_loadzb->model()->index(title_row.toInt(), 0), QAbstractItemView::PositionAtTop);
}

tloadzbinfo_data* CommonIndicatorPage::indicator_at(int row) const {
    if (row < 0 || row >= std::ssize(catalogue_.tloadallinfo) || catalogue_.tloadallinfo[row].is_title())
        return nullptr;
    return &catalogue_.tloadzbinfo[catalogue_.tloadallinfo[row].index];
}

Cell CommonIndicatorPage::cell(int row, int column) const {
    if (row >= std::ssize(catalogue_.tloadallinfo)) return {};
    const tloadzbinfo_data* indicator = indicator_at(row);
    if (!indicator) return {column == 0 ? catalogue_.tloadallinfo[row].caption : "", colours::heading, colours::black};
    const auto sprite = [this](int colour) {
        return Cell{.background = colours::body, .decoration = sprites_.decoration(switch_sprite, colour)};
    };
    switch (column) {
        case select_column: return sprite(indicator->selected);
        case name_column: return {indicator->condition.caption, colours::white, colours::black, at_left};
        case choose_column: return sprite(choose_sprite);
        case values_column: return {values_text(indicator->condition.values), colours::body, colours::black, at_left};
        default: return sprite(indicator->condition.tolerant);
    }
}

QString CommonIndicatorPage::hint(const QModelIndex& index) {
    const tloadzbinfo_data* indicator = indicator_at(index.row());
    i_loadzb->viewport()->setCursor(indicator && index.column() == name_column ? Qt::PointingHandCursor
                                                                               : Qt::ArrowCursor);
    if (!indicator) return {};
    const QString& caption = indicator->condition.caption;
    switch (index.column()) {
        case select_column: return "勾选此处,将" + caption + "纳入过滤条件";
        case name_column: return caption;
        case choose_column: return "给" + caption + "取值";
        case values_column: return "显示" + caption + "已取的值,点击此处可通过键盘赋值或设定范围";
        default: return "勾选此处,将" + caption + "纳入容错范围";
    }
}

void CommonIndicatorPage::act_on(const QModelIndex& index) {
    tloadzbinfo_data* indicator = indicator_at(index.row());
    if (index.column() != name_column && index.column() != choose_column) i_loadzb->clearSelection();
    if (!indicator) return;
    play_sound(combine_.core.path("sound/start.wav"));
    tselfzbnode& condition = indicator->condition;
    switch (index.column()) {
        case select_column: indicator->selected = !indicator->selected; break;
        case name_column:
            dissect_formula(
                combine_.indicators, this,
                {.formula = condition.formula, .name = condition.caption, .compile_failure = bad_indicator_message});
            break;
        case choose_column: ask_values(index.row(), combine_.is_rx_playway()); break;
        case values_column: ask_values(index.row(), true); break;
        default: condition.tolerant = !condition.tolerant;
    }
    i_loadzb->refresh();
}

void CommonIndicatorPage::ask_values(int row, bool typed) {
    const tloadzbinfo_data asked = *indicator_at(row);
    std::optional<std::vector<std::int32_t>> values;
    if (typed) {
        values = quick_values(combine_.indicators, this, asked.indicator(), asked.condition.values);
    } else if (const auto chosen = ask_condition_values(combine_.indicators, this, asked.condition, true)) {
        values = chosen->values;
    }
    // Looked up again: a broadcast may have reloaded the catalogue meanwhile.
    if (tloadzbinfo_data* indicator = indicator_at(row); indicator && values) indicator->condition.values = *values;
}

}  // namespace lumora
