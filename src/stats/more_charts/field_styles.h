#pragma once

#include <QStringList>
#include <array>
#include <cstdint>

#include "platform/program_folder.h"

namespace lumora::stats {

/// A named arrangement of numbers in columns and rows, as a *.jz file holds it.
struct FieldMatrix {
    static constexpr int most_lines = 10;  ///< columns, and rows
    static constexpr int empty_cell = 99;

    FieldMatrix() { cells.fill(empty_cell); }

    std::uint8_t& at(int column, int row) { return cells[column * most_lines + row]; }
    int at(int column, int row) const { return cells[column * most_lines + row]; }
    /// The first column that holds the value, or else the last one.
    int column_of(std::int32_t value) const;

    QString name;
    int columns = 1;
    int rows = 1;
    std::array<std::uint8_t, most_lines * most_lines> cells;
};

/// Throws unless the file holds a whole matrix.
FieldMatrix read_field_matrix(const QString& path);
/// Writes the values in plain decimal.
void write_field_matrix(const QString& path, const FieldMatrix& matrix);

/// The styles of the field trend chart: their names in save/tyzsdstyle.txt, and a matrix file for each.
/// Every change is written at once. A missing or damaged file is replaced by its default.
class FieldStyles {
public:
    explicit FieldStyles(ProgramFolder& folder) : folder_(folder) {}

    void load_names();
    /// At least one, once they are loaded.
    const QStringList& names() const { return names_; }

    FieldMatrix load_matrix(int style);
    /// The style takes the matrix and its name.
    void store(int style, const FieldMatrix& matrix);
    /// The same from a matrix file. Changes nothing when that cannot be read.
    void import_file(int style, const QString& path);

private:
    void store_lines(int style, const QStringList& lines);

    ProgramFolder& folder_;
    QStringList names_;
};

}  // namespace lumora::stats
