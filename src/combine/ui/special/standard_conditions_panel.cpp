#include "combine/ui/special/standard_conditions_panel.h"

#include "indicators/ui/choose_values.h"

namespace lumora {

StandardConditionsPanel::StandardConditionsPanel(Indicators& indicators, SpecialConditions& conditions)
    : indicators_(indicators), conditions_(conditions), rules_(standard_rules(conditions.zone)) {
    Grid grid;
    for (int index = 0; index < std::ssize(rules_); ++index) add_row(grid, index);
    Column content{grid, Stretch{}};
    if (conditions.zone == SpecialZone::second) {
        content.add(hidden(check_box("cb_f_pd", "副区偏度")));
        content.add(hidden(check_box("cb_f_num1yl", "副号一遗漏")));
        content.add(hidden(check_box("cb_f_num2yl", "副号二遗漏")));
    }
    set_layout(this, content);
    refresh();
}

void StandardConditionsPanel::add_row(Grid& grid, int index) {
    const StandardRule& rule = rules_[index];
    const QString box_name = QString("cb_") + rule.name;
    Controls controls{check_box(box_name, rule.caption), check_box(box_name + "rc", "容错")};
    switch (rule.kind) {
        case StandardRule::Kind::either: controls.setting = panel(make_class_list(index, controls)); break;
        case StandardRule::Kind::values: controls.setting = panel(make_value_picker(index, controls)); break;
        case StandardRule::Kind::mean: controls.setting = panel(make_bounds(index, controls)); break;
    }
    grid.add(controls.select, index, 0).add(grow(controls.setting), index, 1).add(controls.tolerant, index, 2);
    rows_.push_back(controls);

    on_click(controls.select, this, [this, index](bool ticked) {
        conditions_.standard[index].select(ticked, rules_[index].kind, indicators_.core.game);
        refresh();
    });
    on_click(controls.tolerant, this, [this, index](bool ticked) { conditions_.standard[index].tolerant = ticked; });
}

LayoutItem StandardConditionsPanel::make_class_list(int index, Controls& controls) {
    const StandardRule& rule = rules_[index];
    controls.classes = combo_box(QString("combo_") + rule.name, {rule.classes[0], rule.classes[1]});
    controls.classes->setMinimumWidth(110);
    on(controls.classes, &QComboBox::activated, this,
       [this, index](int chosen) { conditions_.standard[index].chosen_class = chosen; });
    return Row{controls.classes, Stretch{}};
}

LayoutItem StandardConditionsPanel::make_value_picker(int index, Controls& controls) {
    const QString name = rules_[index].name;
    controls.values = line_edit("e_" + name);
    controls.values->setReadOnly(true);
    QPushButton* picker = button("b_" + name, "...");
    picker->setFixedWidth(36);
    on_click(picker, this, [this, index] { pick_values(index); });
    return Row{grow(controls.values), picker};
}

LayoutItem StandardConditionsPanel::make_bounds(int index, Controls& controls) {
    const StandardRule& rule = rules_[index];
    const auto bound_field = [&](const char* suffix, QString StandardCondition::*bound) {
        QLineEdit* field = line_edit(QString(rule.draws >= 5 ? "me_" : "e_") + rule.name + suffix);
        field->setFixedWidth(110);
        on(field, &QLineEdit::textEdited, this,
           [this, index, bound](const QString& text) { conditions_.standard[index].*bound = text; });
        return field;
    };
    controls.from = bound_field("from", &StandardCondition::from);
    controls.to = bound_field("to", &StandardCondition::to);
    return Row{controls.from, "至", controls.to, Stretch{}};
}

void StandardConditionsPanel::pick_values(int index) {
    const StandardRule& rule = rules_[index];
    const auto chosen = choose_values(indicators_, this,
                                      {.formula = rule.formula,
                                       .name = rule.indicator_name,
                                       .values = conditions_.standard[index].values,
                                       .offer_tolerance = false});
    if (!chosen) return;
    conditions_.standard[index].values = chosen->values;
    refresh();
}

void StandardConditionsPanel::refresh() {
    for (std::size_t index = 0; index < rows_.size(); ++index) {
        const Controls& controls = rows_[index];
        const StandardCondition& condition = conditions_.standard[index];
        controls.select->setChecked(condition.selected);
        controls.tolerant->setChecked(condition.tolerant);
        controls.tolerant->setEnabled(condition.selected);
        controls.setting->setEnabled(condition.selected);
        if (controls.classes) controls.classes->setCurrentIndex(condition.chosen_class);
        if (controls.values) {
            controls.values->setText(values_text(condition.values));
            controls.values->setCursorPosition(0);
        }
        if (controls.from) controls.from->setText(condition.from);
        if (controls.to) controls.to->setText(condition.to);
    }
}

}  // namespace lumora
