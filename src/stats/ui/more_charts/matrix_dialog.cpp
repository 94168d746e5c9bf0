#include "stats/ui/more_charts/matrix_dialog.h"

#include "platform/text.h"

namespace lumora::stats {
namespace {

constexpr int side = FieldMatrix::most_lines;
constexpr int offered_values = 100;

}  // namespace

Tf_jzset::Tf_jzset(QWidget* parent) : Dialog("f_jzset", "矩阵设置", parent) {
    QStringList values{"空"};
    for (int value = 0; value < offered_values; ++value) values << QString::number(value);
    Grid field;
    for (int row = 0; row < side; ++row) {
        for (int column = 0; column < side; ++column) {
            QComboBox* cell = combo_box(QString("cb_cell_%1_%2").arg(column).arg(row), values);
            // The dialog keeps its size, and the cells their places, whatever the size of the matrix.
            QSizePolicy policy = cell->sizePolicy();
            policy.setRetainSizeWhenHidden(true);
            cell->setSizePolicy(policy);
            cells[column * side + row] = cell;
            field.add(cell, row, column);
        }
    }
    QPushButton* b_reset = button("b_reset", "重置");
    set_content(Column{Row{"名称：", grow(e_qm), Space{12}, "矩阵比例：", cb_jz_c, "列    X", cb_jz_r, "行"}, Space{4},
                       field, Stretch{}},
                b_reset);

    for (QComboBox* size : {cb_jz_c, cb_jz_r})
        on(size, &QComboBox::currentIndexChanged, this, &Tf_jzset::show_cells_in_use);
    on_click(b_reset, this, [this] {
        for (QComboBox* cell : cells) cell->setCurrentIndex(0);
    });
}

std::optional<FieldMatrix> Tf_jzset::edit(FieldMatrix matrix) {
    e_qm->setText(matrix.name);
    cb_jz_c->setCurrentIndex(matrix.columns - 1);
    cb_jz_r->setCurrentIndex(matrix.rows - 1);
    for (std::size_t index = 0; index < cells.size(); ++index) {
        const int value = matrix.cells[index];
        cells[index]->setCurrentIndex(value == FieldMatrix::empty_cell ? 0 : 1 + value % offered_values);
    }
    show_cells_in_use();
    if (!ask()) return std::nullopt;

    matrix.name = e_qm->text().replace('\r', ' ').replace('\n', ' ');  // pasted line ends would break both files
    matrix.columns = int_of(cb_jz_c);
    matrix.rows = int_of(cb_jz_r);
    std::ranges::transform(cells, matrix.cells.begin(), [](const QComboBox* cell) {
        return std::uint8_t(try_int(cell->currentText()).value_or(FieldMatrix::empty_cell));
    });
    return matrix;
}

void Tf_jzset::show_cells_in_use() {
    for (int index = 0; index < std::ssize(cells); ++index) {
        cells[index]->setVisible(index / side < int_of(cb_jz_c) && index % side < int_of(cb_jz_r));
    }
}

}  // namespace lumora::stats
