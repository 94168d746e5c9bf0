#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <vector>

// Code page 936 (GBK), the encoding of every text on disk. No character is ever replaced: what the code page cannot
// hold is refused, by name, when it would be written, and bytes that are no text are refused when they are read.
namespace lumora {

/// What an editor that saves as UTF-8 may put first.
inline constexpr QByteArrayView utf8_byte_order_mark = "\xEF\xBB\xBF";

/// For what is only shown, never written back: bytes that are no text become U+FFFD.
QString decode_936(QByteArrayView bytes);
/// For what is read to be kept: throws when the bytes are no text in the code page (a cut character, a byte that
/// begins none), which a later save could not give back. The message names the line.
QString decode_936_exactly(QByteArrayView bytes);
/// The text of a file, as `decode_936_exactly` reads it; UTF-8 after a byte-order mark, which an editor that saves
/// as UTF-8 may put first. A save writes it in code page 936 again.
QString decode_file_text(QByteArrayView bytes);

/// The lines of a file, each decoded on its own as `decode_file_text` decodes the whole, so that bytes which are no
/// text cost only the line that holds them. LF, CR LF or a CR alone ends a line (`line_end`); a last line end starts
/// no further line.
struct TextLines {
    /// Every line. In one that holds bytes which are no text, those bytes are left out or stand as U+FFFD; they take
    /// no digit and no blank with them, so the numbers of the line read as the file has them.
    QStringList lines;
    /// The numbers, from 1, of the lines that hold bytes which are no text.
    std::vector<int> not_text;
    /// The encoding the bytes should be in.
    QString encoding = "GBK";

    TextLines() = default;
    /// Lines that are all text.
    TextLines(QStringList text) : lines(std::move(text)) {}

    bool is_text(qsizetype index) const;
    /// Whether bytes that are no text stand within a number of the line at `index`, or against one of its digits, so
    /// that the digits around them are no number that the file holds (`is_damaged_number`). Such bytes between blanks
    /// or other characters touch no number.
    bool has_damaged_number(qsizetype index) const;
    /// The lines that are text, in their order.
    QStringList text_lines() const;
    /// Why a line is no text: "有无法识别的字节（应为GBK编码）".
    QString not_text_reason() const;
    /// Names the lines that are no text and were left out ("第2、5行有无法识别的字节（应为GBK编码），已跳过。");
    /// empty when every line is text.
    QString skipped_text() const;
};
TextLines decode_lines(QByteArrayView bytes);

/// Whether `word` holds nothing but digits and bytes that are no text (which a line's decoding leaves as U+FFFD), with
/// at least one such byte: a number that is damaged, never one to read as the digits around the bytes.
bool is_damaged_number(QStringView word);

/// The characters of `text` that the code page lacks, each once, in the order of the text; empty when it has all.
QString unstorable_characters(QStringView text);
/// `text` without the characters that the code page lacks.
QString storable_part(QStringView text);
/// Throws, naming the line of `text` and the characters in it, when the code page lacks any of them.
QByteArray encode_936(QStringView text);
/// How many bytes `text` takes on disk, counting a character that the code page lacks as one.
qsizetype size_in_936(QStringView text);

/// The longest start of `text` that takes at most `bytes` bytes on disk.
QString cut_to_bytes(const QString& text, int bytes);

/// Reads a fixed-size text field of a binary record: a length byte, then room for the characters.
/// Throws when the length exceeds the room, or the bytes are no text.
QString read_short_string(QByteArrayView field);

/// The field that `read_short_string` reads: 1 + `room` bytes, the text cut to fit.
QByteArray short_string(const QString& text, int room);

}  // namespace lumora
