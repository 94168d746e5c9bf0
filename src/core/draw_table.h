#pragma once

#include <QStringList>
#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace lumora {

/// The draw number of the prediction row, which stands for the next, undrawn draw.
inline constexpr std::int32_t PREDICTION_DRAW_ID = 2111111111;
/// The draw number of a candidate bet under test.
inline constexpr std::int32_t CANDIDATE_DRAW_ID = 2111111110;
inline constexpr std::int32_t last_real_draw_id = 2111111109;

inline constexpr int draw_field_count = 51;
/// Fields 1 to this may hold numbers; those above are value columns that no play-way reaches.
inline constexpr int max_draw_numbers = 47;
inline constexpr int dissected_value_field = 49;  ///< the values of the stand-alone dissection window

/// One draw, laid out as in the store file.
struct draw_record {
    /// Field 0 is the draw number; the main numbers follow, then the special numbers.
    std::array<std::int32_t, draw_field_count> fields{};
    /// The draw time as a length byte and 40 bytes of code page 936, then padding.
    std::array<char, 44> text_bytes{};

    static draw_record of(std::int32_t id, std::span<const std::int32_t> numbers = {});

    std::int32_t id() const { return fields[0]; }
    bool is_real() const { return id() <= last_real_draw_id; }
    /// `count` numbers, after skipping the first `skipped`.
    std::span<const std::int32_t> numbers(int count, int skipped = 0) const {
        return {fields.data() + 1 + skipped, std::size_t(count)};
    }

    QString text() const;
    void set_text(const QString& text);

    bool operator==(const draw_record&) const = default;
};

/// How grids show a draw number: in decimal, or "预测区" for the prediction row.
QString draw_caption(std::int32_t id);

/// The draw number of each of `draws`, in decimal.
QStringList draw_number_texts(std::span<const draw_record> draws);

/// `draws` without the prediction row or candidate bet that may end them.
inline std::span<const draw_record> without_reserved_row(std::span<const draw_record> draws) {
    return draws.empty() || draws.back().is_real() ? draws : draws.first(draws.size() - 1);
}

/// A table of draws in memory, numbered from 1, in ascending order of their draw numbers.
///
/// Most code reads `records()` or `at()`. The cursor is the "current draw" that windows share.
class t_s_dm {
public:
    int recordcount() const { return int(records_.size()); }
    bool isempty() const { return records_.empty(); }

    std::span<const draw_record> records() const { return records_; }
    std::span<draw_record> records() { return records_; }
    /// The records without the prediction row that may end them.
    std::span<const draw_record> real_draws() const { return without_reserved_row(records_); }
    /// Record `number`, 1..recordcount; anything else throws the range error.
    const draw_record& at(int number) const;
    draw_record& at(int number);
    /// The record number of a draw number.
    std::optional<int> find(std::int32_t id) const;

    /// Replaces all records and moves to the last.
    void assign(std::vector<draw_record> records);
    /// Adds a record at the end, moves to it and enters edit mode.
    void append(const draw_record& record = {});
    /// Adds a record in its place, or replaces the one with its draw number, and moves to it.
    void put(const draw_record& record);
    /// Removes record `number`; the cursor keeps its number where it can.
    void remove(int number);
    /// Removes the draw with this draw number, if there is one.
    bool remove_draw(std::int32_t id);
    /// Drops the records above `count`.
    void setrecordcount(int count);
    void clear();
    /// Orders the records by draw number; equal ones keep their order.
    void sort();
    /// Makes `target` a copy, in edit mode on its last record. Its file name stays.
    void copyto(t_s_dm& target) const;

    void setfilename(const QString& path) { file_name_ = path; }
    /// Loads the file in its own order, creating it when missing; false without a file name.
    /// A partial record at its end is ignored.
    bool open();
    /// Sorts, writes the file if there is one, and enters browse mode.
    void save();

    /// The cursor: 1..recordcount, or 0 in an empty table. A number outside the table is ignored.
    int recno() const { return cursor_; }
    void setrecno(int number);
    void first();
    void last();
    void next();
    void prior();
    /// Moves as far as the table allows and returns the distance moved.
    int moveby(int distance);
    /// Whether the last move ran before the first or past the last record.
    bool bof() const { return bof_; }
    bool eof() const { return eof_; }

    /// The record at the cursor; all zero in an empty table.
    const draw_record& current() const;
    std::int32_t getfield(int field) const;
    /// Writes the current record in edit mode, sets the key in search mode, and throws in browse mode.
    void setfield(int field, std::int32_t value);
    void seteditmode() { mode_ = Mode::edit; }
    void setkeymode() { mode_ = Mode::search; }
    /// In search mode, moves to the record that holds the key.
    bool gotokey();

private:
    enum class Mode { edit, search, browse };

    std::optional<int> search(int field, std::int32_t value) const;

    std::vector<draw_record> records_;
    QString file_name_;
    Mode mode_ = Mode::browse;
    int cursor_ = 0;
    bool bof_ = true;
    bool eof_ = true;
    int key_field_ = 0;
    std::int32_t key_value_ = 0;
};

/// Appends a row to a table for as long as it lives, then puts back the table's end and its cursor.
/// A reserved row that already ends the table makes way for it meanwhile.
class TemporaryRow {
public:
    TemporaryRow(t_s_dm& table, const draw_record& row);
    TemporaryRow(const TemporaryRow&) = delete;
    TemporaryRow& operator=(const TemporaryRow&) = delete;
    ~TemporaryRow();

private:
    t_s_dm& table_;
    int cursor_;
    std::optional<draw_record> displaced_;
    int kept_count_ = 0;
};

}  // namespace lumora
