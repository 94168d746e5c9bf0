#include "combine/ui/advanced/advanced_page.h"

#include <QScrollArea>

#include "combine/ui/advanced/advanced_dialog.h"

namespace lumora {

AdvancedPage::AdvancedPage(Combine& combine, QWidget* parent) : QWidget(parent), combine_(combine) {
    build_advanced_rows(combine);
    Grid grid{{"选择", Space{0}, Space{0}, "容错"}};
    for (int index = 0; index < std::ssize(combine.tfuncpart); ++index) {
        const RowControls& row = rows_.emplace_back(make_row(index));
        grid.add(row.selected, index + 1, 0)
            .add(grow(row.value), index + 1, 1)
            .add(row.set, index + 1, 2)
            .add(row.tolerant, index + 1, 3);
    }
    set_layout(this, named("sb_advance", scrolling(Column{grid, Stretch{}})));
    show_rows();
    on(&combine.news, &CombineNews::advanced_rows_changed, this, &AdvancedPage::show_rows);
}

AdvancedPage::RowControls AdvancedPage::make_row(int index) {
    const QString number = QString::number(index);
    const RowControls row{check_box("cb_adv_sel" + number, combine_.tfuncpart[index].caption),
                          line_edit("e_adv_cond" + number), button("b_adv_set" + number, "设置"),
                          check_box("cb_adv_rc" + number, {})};
    row.value->setReadOnly(true);
    on_click(row.selected, this, [this, index](bool ticked) {
        combine_.tfuncpart[index].selected = ticked;
        show_rows();
    });
    on_click(row.tolerant, this, [this, index](bool ticked) { combine_.tfuncpart[index].tolerant = ticked; });
    on_click(row.set, this, [this, index] { edit_row(index); });
    return row;
}

void AdvancedPage::show_rows() {
    for (std::size_t index = 0; index < rows_.size(); ++index) {
        const tfuncpart_data& data = combine_.tfuncpart.at(index);
        const RowControls& row = rows_[index];
        row.selected->setChecked(data.selected);
        row.value->setText(data.value_text);
        row.value->setCursorPosition(0);
        row.tolerant->setChecked(data.tolerant);
        for (QWidget* control : std::initializer_list<QWidget*>{row.value, row.set, row.tolerant})
            control->setEnabled(data.selected);
    }
}

void AdvancedPage::edit_row(int index) {
    tfuncpart_data& row = combine_.tfuncpart[index];
    AdvancedDialog*& dialog = dialogs_[row.caption];
    if (!dialog) dialog = make_advanced_dialog(row.caption, combine_.indicators, this);
    if (dialog && dialog->edit(row)) show_rows();
}

}  // namespace lumora
