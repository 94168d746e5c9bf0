#pragma once

#include <optional>

#include "stats/more_charts/field_styles.h"
#include "widgets/controls.h"
#include "widgets/dialog.h"

namespace lumora::stats {

/// 矩阵设置 (jzset): edits the name, the size and the cells of a matrix.
class Tf_jzset : public Dialog {
public:
    explicit Tf_jzset(QWidget* parent);

    /// Shows the dialog modally; nothing after 取消.
    std::optional<FieldMatrix> edit(FieldMatrix matrix);

private:
    void show_cells_in_use();

    QComboBox* const cb_jz_c = number_combo("cb_jz_c", 1, FieldMatrix::most_lines, 1);
    QComboBox* const cb_jz_r = number_combo("cb_jz_r", 1, FieldMatrix::most_lines, 1);
    QLineEdit* const e_qm = line_edit("e_qm");  ///< the name
    /// In the order of `FieldMatrix::cells`.
    std::array<QComboBox*, FieldMatrix::most_lines * FieldMatrix::most_lines> cells{};
};

}  // namespace lumora::stats
