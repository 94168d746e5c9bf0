#pragma once

#include "stats/ui/more_charts/chart_pages.h"
#include "widgets/dialog.h"

namespace lumora::stats {

class Tf_jzset;

/// 田野走势图 (tyzsd): each ball stands under the matrix column that holds its number.
/// The styles are read from their files whenever the page is built, so it follows a restored workspace.
class FieldPage : public ChartPage {
public:
    explicit FieldPage(Core& core);

    void choose_first_style() { cb_tyzsd_style->setCurrentIndex(0); }

protected:
    void refill() override;
    BallChart chosen_chart() const override { return field_chart(core_, field_matrix, cb_tyzsd_wh->isChecked()); }

private:
    int current_style() const { return cb_tyzsd_style->currentIndex(); }
    void list_styles();
    void modify_style();
    void export_style();
    void import_style();

    FieldStyles styles_;
    FieldMatrix field_matrix;
    Lazy<Tf_jzset> f_jzset;

    QComboBox* const cb_tyzsd_style = combo_box("cb_tyzsd_style");
    QLineEdit* const e_tyzsd_qm = line_edit("e_tyzsd_qm");
    QComboBox* const cb_tyzsd_jz_c = number_combo("cb_tyzsd_jz_c", 1, FieldMatrix::most_lines, 4);
    QComboBox* const cb_tyzsd_jz_r = number_combo("cb_tyzsd_jz_r", 1, FieldMatrix::most_lines, 4);
    QCheckBox* const cb_tyzsd_wh = check_box("cb_tyzsd_wh", "尾号分析");
};

}  // namespace lumora::stats
