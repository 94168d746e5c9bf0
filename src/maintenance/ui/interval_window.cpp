#include "maintenance/ui/interval_window.h"

#include <QButtonGroup>

#include "platform/files.h"
#include "platform/text.h"
#include "widgets/colours.h"

namespace lumora::maintenance {
namespace {

/// The settings file may hold a number that the box does not offer.
void select_number(QComboBox* combo, int number) {
    const QString text = QString::number(number);
    if (combo->findText(text) < 0) combo->addItem(text);
    combo->setCurrentText(text);
}

}  // namespace

Tf_jgcl::Tf_jgcl(Core& core, QWidget* parent)
    : NumberTableDialog("f_jgcl", "隔期处理", core, {colours::blue_zone, colours::pink_zone, false, {}}, parent) {
    set_controls(Flow{Row{rb_nojg, Space{12}}, Row{rb_jgqs, gb_jgqs, "间隔位移", gb_jgqs_wy, Space{12}},
                      Row{rb_qwh, gb_qwh, Space{12}}});
    b_dc->hide();
    auto* modes = new QButtonGroup(this);  // the flow gives each of them another parent
    for (QRadioButton* mode : {rb_nojg, rb_jgqs, rb_qwh}) {
        modes->addButton(mode);
        on_click(mode, this, &Tf_jgcl::jgcl_store_mode);
    }
    for (QComboBox* box : {gb_jgqs, gb_jgqs_wy, gb_qwh})
        on(box, &QComboBox::activated, this, &Tf_jgcl::jgcl_store_mode);
    on_click(b_dc, this, &Tf_jgcl::export_draws);
}

void Tf_jgcl::start() {
    const tcpdatainfotype& settings = core_.type_settings();
    if (settings.b_jgcl_style == every_nth_draw) {
        select_number(gb_jgqs, settings.i_jgcl_qs);
        select_number(gb_jgqs_wy, settings.i_jgcl_offset);
        rb_jgqs->setChecked(true);
    } else if (settings.b_jgcl_style == by_last_digit) {
        select_number(gb_qwh, settings.b_jgcl_qwh);
        rb_qwh->setChecked(true);
    } else {
        rb_nojg->setChecked(true);
    }
    jgcl_store_mode();
}

void Tf_jgcl::jgcl_store_mode() {
    gb_jgqs->setEnabled(rb_jgqs->isChecked());
    gb_jgqs_wy->setEnabled(rb_jgqs->isChecked());
    gb_qwh->setEnabled(rb_qwh->isChecked());

    tcpdatainfotype& settings = core_.type_settings();
    if (rb_jgqs->isChecked()) {
        settings.b_jgcl_style = every_nth_draw;
        settings.i_jgcl_qs = int_of(gb_jgqs);
        settings.i_jgcl_offset = int_of(gb_jgqs_wy);
    } else if (rb_qwh->isChecked()) {
        settings.b_jgcl_style = by_last_digit;
        settings.b_jgcl_qwh = int_of(gb_qwh);
    } else {
        settings.b_jgcl_style = no_interval;
    }
    core_.rebuild_working_set();
    fill_grid();
}

void Tf_jgcl::export_draws() {
    const std::optional<QString> path = choose_export_file();
    if (!path) return;
    QStringList lines;
    for (const draw_record& draw : core_.working_set.records()) {
        lines << QString::number(draw.id()) + ' ' + join(core_.game.main_numbers(draw), "", inttostr2);
    }
    write_lines(*path, lines);
}

}  // namespace lumora::maintenance
