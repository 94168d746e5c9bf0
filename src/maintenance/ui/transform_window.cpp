#include "maintenance/ui/transform_window.h"

#include <QIntValidator>
#include <QToolButton>

#include "maintenance/transformation.h"
#include "platform/files.h"
#include "platform/text.h"
#include "platform/ui/boxes.h"
#include "widgets/colours.h"

namespace lumora::maintenance {
namespace {

constexpr int highest_choice = 1000;

/// What is half typed counts as the nearest choice.
int choice_in(const QComboBox* combo) {
    return std::clamp(try_int(combo->currentText()).value_or(1), 1, highest_choice);
}

std::set<int> mapped(const std::set<int>& numbers, const Core& core, int (*map)(const Core&, int)) {
    std::set<int> result;
    for (const int number : numbers) result.insert(map(core, number));
    return result;
}

}  // namespace

Tf_bh::Tf_bh(Indicators& indicators, QWidget* parent)
    : NumberTableDialog("f_bh", "数据变换及荐杀", indicators.core,
                        {colours::pink_zone, colours::blue_zone, true, {1, 2}}, parent),
      collection_(indicators.indicator_collection) {
    for (int mode = 1; mode <= transformation_count; ++mode) cb_bhstyle->addItem(QString("变换%1").arg(mode));
    cb_bh_accord->setEditable(true);
    cb_bh_accord->setCompleter(nullptr);
    cb_bh_accord->setValidator(new QIntValidator(1, highest_choice, this));
    QPushButton* b_restore = button("b_restore", "复原");
    QPushButton* b_dyz = button("b_dyz", "对应值");
    QPushButton* b_zntj = button("b_zntj", "变换荐杀");
    QPushButton* b_wjjs = button("b_wjjs", "胆变荐杀");
    QCheckBox* cb_yshm = check_box("cb_yshm", "显示原始号码");
    set_controls(Flow{Row{"变换方式", cb_bhstyle},
                      Row{"变换参数", cb_bh_accord, step_button("b_accord_up", Qt::UpArrow, 1),
                          step_button("b_accord_down", Qt::DownArrow, -1)},
                      Row{b_restore, b_dyz, b_zntj, b_wjjs, hidden(cb_yshm)}});

    for (QComboBox* box : {cb_bhstyle, cb_bh_accord}) on(box, &QComboBox::activated, this, &Tf_bh::transform);
    on(cb_bh_accord->lineEdit(), &QLineEdit::editingFinished, this, [this] {
        if (cb_bh_accord->lineEdit()->isModified()) transform();
    });
    on_click(b_restore, this, [this] {
        cb_bhstyle->setCurrentIndex(0);
        transform();
    });
    on_click(b_dyz, this, &Tf_bh::show_original_values);
    on_click(b_zntj, this, [this] { ask_search(false); });
    on_click(b_wjjs, this, [this] { ask_search(true); });
    on_click(cb_yshm, this, [this] { fill_grid(); });
    on_click(b_dc, this, &Tf_bh::export_draws);
}

QWidget* Tf_bh::step_button(const QString& name, Qt::ArrowType arrow, int step) {
    auto* control = named(name, new QToolButton);
    control->setArrowType(arrow);
    on_click(control, this, [this, step] {
        cb_bh_accord->setEditText(QString::number(choice_in(cb_bh_accord) + step));
        transform();
    });
    return control;
}

void Tf_bh::start() {
    cb_bhstyle->setCurrentIndex(core_.transform_mode);
    transform();
}

void Tf_bh::transform() {
    const int choice = choice_in(cb_bh_accord);
    cb_bh_accord->setCurrentIndex(cb_bh_accord->findText(QString::number(choice)));
    cb_bh_accord->setEditText(QString::number(choice));

    const std::set<int> original_picks = mapped(picks, core_, next_number_of_rank);
    // After a failure the original draws are back, and the window must show that.
    guarded([&] {
        bh_apply_transform(core_, cb_bhstyle->currentIndex(),
                           transform_formula(collection_, core_.game.playway_main_count, choice));
    });
    cb_bhstyle->setCurrentIndex(core_.transform_mode);
    picks = mapped(original_picks, core_, next_rank_of_number);
    fill_grid();
}

void Tf_bh::show_original_values() {
    if (core_.transform_mode == 0) {
        show_message(this, "现在开奖数据类型仍旧是“原始数据”，无需查看对应值。");
    } else {
        Tf_dyz(core_, this).ask();
    }
}

void Tf_bh::ask_search(bool for_bankers) {
    if (for_bankers) clear_prediction();
    Tf_bh_search_set& dialog = f_bh_search_set.get(this);
    dialog.prepare(core_.working_set, !for_bankers);
    dialog.ask();
    transform();
    setWindowTitle("数据变换");
}

void Tf_bh::export_draws() {
    const std::optional<QString> path = choose_export_file();
    if (!path) return;
    const bool with_specials = ask_yes_no(this, "是否有" + core_.type().extra_label + "？", "选择");
    const int count = core_.game.playway_main_count + (with_specials ? core_.game.playway_extra_count : 0);
    QStringList lines;
    for (const draw_record& draw : core_.working_set.records()) {
        lines << inttostr2(draw.id()) + ' ' + join(draw.numbers(count), " ", inttostr2) + ' ';
    }
    write_lines(*path, lines);
}

}  // namespace lumora::maintenance
