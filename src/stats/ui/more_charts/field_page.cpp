#include "stats/ui/more_charts/field_page.h"

#include "platform/ui/boxes.h"
#include "stats/ui/more_charts/matrix_dialog.h"
#include "widgets/colours.h"

namespace lumora::stats {
namespace {

FileRequest matrix_file_request(const Core& core) {
    return {"保存矩阵文件", "矩阵文件(*.jz)|*.jz", core.path(), ".jz"};
}

}  // namespace

FieldPage::FieldPage(Core& core) : ChartPage("tyzsd", core), styles_(core.program_folder) {
    QPushButton* b_tyzsd_modify = button("b_tyzsd_modify", "修改");
    QPushButton* b_tyzsd_save = button("b_tyzsd_save", "另存为");
    QPushButton* b_tyzsd_load = button("b_tyzsd_load", "载入");
    cb_tyzsd_style->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    cb_tyzsd_style->setMinimumContentsLength(9);
    e_tyzsd_qm->setReadOnly(true);
    set_text_colour(e_tyzsd_qm, colours::red);
    cb_tyzsd_jz_c->setEnabled(false);
    cb_tyzsd_jz_r->setEnabled(false);
    lay_out(
        {cb_tyzsd_style, Row{"名称：", e_tyzsd_qm}, Row{"矩阵比例：", cb_tyzsd_jz_c, "列    X", cb_tyzsd_jz_r, "行"},
         cb_tyzsd_wh, Row{b_tyzsd_modify, b_tyzsd_save, b_tyzsd_load}},
        "b_tyzsd_refresh");

    on(cb_tyzsd_style, &QComboBox::activated, this, &Page::invalidate);
    on_click(cb_tyzsd_wh, this, [this] { redraw(); });
    on_click(b_tyzsd_modify, this, &FieldPage::modify_style);
    on_click(b_tyzsd_save, this, &FieldPage::export_style);
    on_click(b_tyzsd_load, this, &FieldPage::import_style);
    list_styles();
}

void FieldPage::list_styles() {
    // When the default list cannot be written, it still serves.
    guarded([this] { styles_.load_names(); });
    const int style = current_style();
    cb_tyzsd_style->clear();
    cb_tyzsd_style->addItems(styles_.names());
    cb_tyzsd_style->setCurrentIndex(style >= 0 && style < cb_tyzsd_style->count() ? style : 0);
}

void FieldPage::refill() {
    list_styles();
    field_matrix = styles_.load_matrix(current_style());
    e_tyzsd_qm->setText(field_matrix.name);
    cb_tyzsd_jz_c->setCurrentIndex(field_matrix.columns - 1);
    cb_tyzsd_jz_r->setCurrentIndex(field_matrix.rows - 1);
    start_over();
}

void FieldPage::modify_style() {
    if (const auto edited = f_jzset.get(this).edit(field_matrix)) styles_.store(current_style(), *edited);
    invalidate();
}

void FieldPage::export_style() {
    if (const auto path = choose_file_to_save(this, matrix_file_request(core_)))
        write_field_matrix(*path, field_matrix);
}

void FieldPage::import_style() {
    const auto path = choose_file_to_open(this, matrix_file_request(core_));
    if (!path) return;
    styles_.import_file(current_style(), *path);
    invalidate();
}

}  // namespace lumora::stats
