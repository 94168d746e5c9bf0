#include "stats/more_charts/field_styles.h"

#include <QDir>

#include "platform/error.h"
#include "platform/files.h"
#include "platform/text.h"

namespace lumora::stats {
namespace {

constexpr const char* field_style_file = "save/tyzsdstyle.txt";
constexpr int default_style_count = 10;
constexpr int most_styles = 256;
constexpr int header_lines = 3;

QString field_matrix_file(int style) {
    return QString("save/mb_tyd%1.jz").arg(style);
}

std::optional<FieldMatrix> parse_matrix(const QStringList& lines) {
    FieldMatrix matrix;
    matrix.name = lines.value(0);
    matrix.columns = try_int(lines.value(1)).value_or(0);
    matrix.rows = try_int(lines.value(2)).value_or(0);
    for (const int size : {matrix.columns, matrix.rows}) {
        if (size < 1 || size > FieldMatrix::most_lines) return std::nullopt;
    }
    const QStringList values = lines.mid(header_lines).join(' ').simplified().split(' ');
    for (int index = 0; index < matrix.columns * matrix.rows; ++index) {
        const int value = try_int(values.value(index)).value_or(-1);
        if (!std::in_range<std::uint8_t>(value)) return std::nullopt;
        matrix.at(index % matrix.columns, index / matrix.columns) = std::uint8_t(value);
    }
    return matrix;
}

FieldMatrix require_matrix(const QStringList& lines, const QString& path) {
    if (const std::optional<FieldMatrix> matrix = parse_matrix(lines)) return *matrix;
    throw Error("不是有效的矩阵文件：" + QDir::toNativeSeparators(path));
}

QStringList matrix_lines(const FieldMatrix& matrix, QString (*spell)(int)) {
    QStringList lines{matrix.name, QString::number(matrix.columns), QString::number(matrix.rows)};
    for (int row = 0; row < matrix.rows; ++row) {
        QString& line = lines.emplace_back();
        for (int column = 0; column < matrix.columns; ++column) line += spell(matrix.at(column, row)) + ' ';
    }
    return lines;
}

QString plain(int value) {
    return QString::number(value);
}

QString two_characters(int value) {
    return inttostr2(value).right(2);
}

FieldMatrix default_matrix(const QString& name) {
    constexpr int side = 6;
    FieldMatrix matrix;
    matrix.name = name;
    matrix.columns = matrix.rows = side;
    for (int index = 0; index < side * side; ++index) matrix.at(index % side, index / side) = std::uint8_t(index + 1);
    return matrix;
}

}  // namespace

int FieldMatrix::column_of(std::int32_t value) const {
    for (int column = 0; column < columns && value != empty_cell; ++column) {
        for (int row = 0; row < rows; ++row) {
            if (at(column, row) == value) return column;
        }
    }
    return columns - 1;
}

FieldMatrix read_field_matrix(const QString& path) {
    return require_matrix(read_lines(path), path);
}

void write_field_matrix(const QString& path, const FieldMatrix& matrix) {
    write_lines(path, matrix_lines(matrix, plain));
}

void FieldStyles::load_names() {
    names_.clear();
    folder_.load_lines(field_style_file, most_styles, names_);
    if (!names_.isEmpty()) return;
    for (int style = 1; style <= default_style_count; ++style) names_ << "田野走势图" + QString::number(style);
    write_lines(folder_.path(field_style_file), names_);
}

FieldMatrix FieldStyles::load_matrix(int style) {
    const QString file = field_matrix_file(style);
    FieldMatrix matrix = default_matrix(names_.at(style));
    if (!folder_.load(file, [&matrix](const QString& path) { matrix = read_field_matrix(path); })) {
        write_lines(folder_.path(file), matrix_lines(matrix, two_characters));
    }
    return matrix;
}

void FieldStyles::store(int style, const FieldMatrix& matrix) {
    store_lines(style, matrix_lines(matrix, two_characters));
}

void FieldStyles::import_file(int style, const QString& path) {
    const QStringList lines = read_lines(path);
    const FieldMatrix matrix = require_matrix(lines, path);
    const QStringList respelt = matrix_lines(matrix, plain);
    // The rows keep their spelling, unless the file spreads them over more lines than the matrix has rows.
    const QStringList copied = respelt.first(header_lines) + lines.mid(header_lines, matrix.rows);
    store_lines(style, parse_matrix(copied) ? copied : respelt);
}

void FieldStyles::store_lines(int style, const QStringList& lines) {
    write_lines(folder_.path(field_matrix_file(style)), lines);
    names_[style] = lines.first();
    write_lines(folder_.path(field_style_file), names_);
}

}  // namespace lumora::stats
