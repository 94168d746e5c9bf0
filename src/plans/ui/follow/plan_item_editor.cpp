#include "plans/ui/follow/plan_item_editor.h"

#include <QGroupBox>

#include "formula/formula_texts.h"
#include "indicators/ui/indicator_chooser.h"
#include "plans/follow/plan_table.h"
#include "plans/follow/plan_type.h"
#include "platform/error.h"
#include "platform/files.h"
#include "platform/ui/boxes.h"
#include "widgets/command_button.h"
#include "widgets/list_editing.h"

namespace lumora::plans {
namespace {

constexpr const char* list_filter = "文件(*.txt)|*.txt";
constexpr const char* indicator_choice = "指标";

QStringList offered_types() {
    return {"不定位胆码", "不定位杀码", "尾胆",     "杀尾",     "组选复式", "任选一",   "任选二",        "任选三",
            "任选四",     "任选五",     "选二连组", "选二连直", "选三前组", "选三前直", indicator_choice};
}

}  // namespace

Tf_zhgl_ssjh_editor::Tf_zhgl_ssjh_editor(Indicators& indicators, QWidget* parent)
    : Dialog("f_zhgl_ssjh_editor", "编辑计划项目", parent),
      indicators_(indicators),
      combo_jhlx(combo_box("combo_jhlx", offered_types())) {
    combo_jhlx->setMaxVisibleItems(combo_jhlx->count() + 1);
    lay_out();
    prefer_size(700, 440);
    on(combo_jhlx, &QComboBox::activated, this, &Tf_zhgl_ssjh_editor::take_type);
    on(lb_jhxm, &QListWidget::itemSelectionChanged, this, &Tf_zhgl_ssjh_editor::show_line);
    on(lb_jhxm, &QListWidget::clicked, this, &Tf_zhgl_ssjh_editor::show_line);
}

void Tf_zhgl_ssjh_editor::lay_out() {
    const auto command = [this](const char* name, const char* caption, auto handler) {
        return command_button(name, caption, this, handler);
    };
    gb_zb = group("指标", Column{Form{{"指标名称", e_zb_caption}, {"指标代码", e_zb_code}},
                                 Row{Stretch{}, command("b_sel", "选择指标", &Tf_zhgl_ssjh_editor::pick_indicator)}});
    hidden(named("gb_zb", gb_zb));
    const Column plan{Form{{"计划类型", combo_jhlx}, {"计划命名", e_jhmm}}, gb_zb,
                      Row{Stretch{}, command("b_add", "添加", [this] { lb_jhxm->addItem(built_line()); }),
                          command("b_modify", "修改", &Tf_zhgl_ssjh_editor::modify)},
                      Stretch{}};
    const Column tools{command("b_up", "上移", [this] { move_selected_line(lb_jhxm, -1); }),
                       command("b_down", "下移", [this] { move_selected_line(lb_jhxm, 1); }),
                       command("b_delete", "删除", [this] { qDeleteAll(lb_jhxm->selectedItems()); }),
                       command("b_clear", "清空", [this] { lb_jhxm->clear(); }),
                       Stretch{},
                       command("b_save", "保存列表", &Tf_zhgl_ssjh_editor::save),
                       command("b_load", "载入列表", &Tf_zhgl_ssjh_editor::load)};
    const Column list{"计划项目列表（最多容纳50个项目）", grow(Row{grow(lb_jhxm), tools}),
                      "注：对项目的移动或删除可能会影响到其他项目的原有公式。"};
    set_content(Row{grow(plan, 2), Space{10}, grow(list, 3)});
}

std::optional<QStringList> Tf_zhgl_ssjh_editor::edit(const QStringList& lines) {
    lb_jhxm->clear();
    lb_jhxm->addItems(lines);
    return ask() ? std::optional(lines_of(lb_jhxm)) : std::nullopt;
}

// A list that no table can take keeps the dialog open.
bool Tf_zhgl_ssjh_editor::confirm() {
    tzhgl_ssjh_item().set_item_lines(lines_of(lb_jhxm));
    return true;
}

bool Tf_zhgl_ssjh_editor::is_indicator_type() const {
    return combo_jhlx->currentText() == indicator_choice;
}

QString Tf_zhgl_ssjh_editor::built_line() {
    const QString name = e_jhmm->text().trimmed();
    e_jhmm->setText(name);
    if (name.isEmpty()) throw Error("计划命名不能为空！");
    if (name.contains('|')) throw Error("计划命名中不能含有“|”。");
    if (!is_indicator_type()) return name + '|' + combo_jhlx->currentText();
    if (e_zb_code->text().trimmed().isEmpty()) throw Error("指标代码不能为空，请点击“选择指标”按钮选择好指标!");
    // The first blank is where the code begins.
    return name + '|' + remove_blanks(e_zb_caption->text()) + ' ' + e_zb_code->text();
}

void Tf_zhgl_ssjh_editor::show_line() {
    const QListWidgetItem* line = lb_jhxm->selectedItems().value(0);
    if (!line) return;
    const auto [name, type_name] = split_plan_line(line->text());
    const PlanType type = PlanType::named(type_name);
    e_jhmm->setText(name);
    if (type.kind == PlanKind::indicator) {
        e_zb_caption->setText(type.indicator_caption());
        e_zb_code->setText(type.indicator_code());
    }
    // A type that came in through a file is offered while its line is shown, so that renaming the plan keeps it.
    const QString choice = type.kind == PlanKind::indicator ? indicator_choice : type_name;
    combo_jhlx->removeItem(int(offered_types().size()));
    if (combo_jhlx->findText(choice) < 0) combo_jhlx->addItem(choice);
    combo_jhlx->setCurrentText(choice);
    gb_zb->setVisible(is_indicator_type());
}

void Tf_zhgl_ssjh_editor::take_type() {
    gb_zb->setVisible(is_indicator_type());
    e_jhmm->setText(is_indicator_type() ? "" : combo_jhlx->currentText());
}

void Tf_zhgl_ssjh_editor::pick_indicator() {
    const auto indicator = choose_indicator(indicators_, this);
    if (!indicator) return;
    e_zb_caption->setText(indicator->caption);
    e_jhmm->setText(indicator->caption);
    e_zb_code->setText(indicator->code);
}

void Tf_zhgl_ssjh_editor::modify() {
    QListWidgetItem* line = lb_jhxm->selectedItems().value(0);
    if (!line) throw Error("请先在右边列表中选择要修改的计划项目。");
    line->setText(built_line());
}

void Tf_zhgl_ssjh_editor::save() {
    if (const auto path = choose_file_to_save(this, {"保存计划项目列表", list_filter}))
        write_lines(*path, lines_of(lb_jhxm));
}

void Tf_zhgl_ssjh_editor::load() {
    const auto path = choose_file_to_open(this, {" 打开计划项目列表文件", list_filter});
    if (!path) return;
    const QStringList lines = chosen_text_lines(this, *path);
    lb_jhxm->clear();
    lb_jhxm->addItems(lines);
}

}  // namespace lumora::plans
