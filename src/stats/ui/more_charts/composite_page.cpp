#include "stats/ui/more_charts/composite_page.h"

#include <QGroupBox>

#include "widgets/colours.h"
#include "widgets/controls.h"
#include "widgets/layout.h"
#include "widgets/pinned_column.h"

namespace lumora::stats {
namespace {

constexpr std::array<QColor, 10> shape_colours{
    QColor(166, 202, 240), QColor(255, 255, 0), colours::red,         colours::dark_green,   colours::white,
    QColor(0, 255, 0),     QColor(125, 3, 171), QColor(255, 142, 98), QColor(173, 122, 201), QColor(0, 151, 151)};

Cell shape_cell(const CompositeShapes& shapes, int row, int column) {
    const std::optional<int> digit = shapes.shape(row, column);
    return {shapes.text(row, column),
            digit && *digit < std::ssize(shape_colours) ? shape_colours[*digit] : colours::white,
            column == 0 ? colours::blue : colours::black};
}

}  // namespace

CompositePage::CompositePage(const Core& core) : core_(core) {
    fixed_rules_ = {
        {radio("rb_zhxt_dx", "大小", true), {ShapeRule::big_small}},
        {radio("rb_zhxt_dzx", "大中小"), {ShapeRule::big_middle_small}},
        {radio("rb_zhxt_jo", "奇偶"), {ShapeRule::odd_even}},
        {radio("rb_zhxt_zh", "质合"), {ShapeRule::prime_composite}},
        {radio("rb_zhxt_c3ys", "除三余数"), {ShapeRule::remainder, 3}},
        {radio("rb_zhxt_c4ys", "除四余数"), {ShapeRule::remainder, 4}},
        {radio("rb_zhxt_c5ys", "除五余数"), {ShapeRule::remainder, 5}},
    };
    QComboBox* cb_zhxt_cnys = typed_number_combo("cb_zhxt_cnys", 6, 10, free_divisor_);
    Flow options;
    for (const auto& [choice, rule] : fixed_rules_) options.add(choice);
    options.add(rb_zhxt_cnys).add(Row{cb_zhxt_cnys, "余数", Space{16}}).add(cb_zhxt_whfx).add(cb_zhxt_hide);
    QLabel* l_legend = label("l_legend",
                             "形态对应数字：（大小形态：大=1，小=0）；（大中小形态：大=2，中=1，小=0）；（奇偶形态：奇="
                             "0，偶=1）；（质合形态：质=0，合=1）");
    l_legend->setWordWrap(true);
    QGroupBox* gb_zhxt = named("gb_zhxt", group({}, Column{options, l_legend}));
    set_layout(this, Column{gb_zhxt, grow(sg_zhxt)});
    new PinnedColumn(sg_zhxt);

    for (QAbstractButton* option : gb_zhxt->findChildren<QAbstractButton*>(Qt::FindDirectChildrenOnly))
        on_click(option, this, &Page::invalidate);
    follow_number(cb_zhxt_cnys, 1, free_divisor_, [this] {
        if (rb_zhxt_cnys->isChecked()) invalidate();
    });
}

ShapeRule CompositePage::chosen_rule() const {
    ShapeRule chosen{ShapeRule::remainder, free_divisor_};
    for (const auto& [choice, rule] : fixed_rules_) {
        if (choice->isChecked()) chosen = rule;
    }
    chosen.tails = cb_zhxt_whfx->isChecked();
    return chosen;
}

void CompositePage::refill() {
    const auto shapes = std::make_shared<const CompositeShapes>(core_, chosen_rule());
    sg_zhxt->set_contents(shapes->headings(), shapes->row_count(),
                          [shapes](int row, int column) { return shape_cell(*shapes, row, column); });
    for (int column = 1; column < shapes->headings().size(); ++column) sg_zhxt->showColumn(column);
    sg_zhxt->fit_columns();
    for (int column = 1; column < shapes->headings().size(); ++column) {
        const bool is_list = column == 1 || column == shapes->gap_column();
        widen_column(sg_zhxt, column, is_list ? " 00 00 00 00 00 00 00 00 " : " 红号间1尾 ");
    }
    sg_zhxt->setColumnHidden(shapes->gap_column(), cb_zhxt_hide->isChecked());
    show_last_row(sg_zhxt);
}

}  // namespace lumora::stats
