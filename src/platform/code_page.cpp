#include "platform/code_page.h"

#include <QStringDecoder>
#include <QStringEncoder>
#include <algorithm>
#include <span>

#include "platform/error.h"
#include "platform/text.h"

namespace lumora {
namespace {

// The codec named "GB2312" lacks characters that users do type.
constexpr const char* codec_name = "windows-936";

constexpr int longest_quote = 100;

bool is_ascii(QByteArrayView bytes) {
    return std::ranges::all_of(bytes, [](char byte) { return uchar(byte) < 0x80; });
}

bool is_ascii(QStringView text) {
    return std::ranges::all_of(text, [](QChar c) { return c.unicode() < 0x80; });
}

/// The bytes with a "?" for each character that the code page lacks, and whether there was any.
std::pair<QByteArray, bool> encoded(QStringView text) {
    if (is_ascii(text)) return {text.toLatin1(), false};
    QStringEncoder encoder(codec_name, QStringConverter::Flag::Stateless);
    QByteArray bytes = encoder.encode(text);
    return {std::move(bytes), encoder.hasError()};
}

/// The character that starts at `at`, with its second half when it has one.
QStringView character_at(QStringView text, qsizetype at) {
    const bool is_pair = text[at].isHighSurrogate() && at + 1 < text.size() && text[at + 1].isLowSurrogate();
    return text.sliced(at, is_pair ? 2 : 1);
}

QString quoted(QStringView line) {
    return "“" + shortened(line, longest_quote) + "”";
}

/// Names the first line of `text` that has characters the code page lacks, and those characters.
QString unstorable_text(QStringView text) {
    qsizetype number = 0, further = 0;
    QString first, lacking;
    for (qsizetype start = 0; start < text.size();) {
        const auto [end, next] = line_end(text, start);
        const QStringView line = text.sliced(start, end - start);
        ++number;
        start = next;
        if (!encoded(line).second) continue;
        if (lacking.isEmpty()) {
            first = number == 1 && line.size() == text.size() ? QString() : QString("第%1行").arg(number);
            first += quoted(line);
            lacking = unstorable_characters(line);
        } else {
            ++further;
        }
    }
    QString message = QString("%1中的“%2”无法以GBK编码（代码页936）保存").arg(first, lacking);
    if (further > 0) message += QString("，另有%1行也有这样的字符").arg(further);
    return message + "，请改用其他字符";
}

/// Each line of `bytes` decoded on its own from `codec`, the lines ended as `line_end` ends them. No character of
/// either encoding holds a line end or a carriage return, so the ends are found before anything is decoded: a CR LF
/// is one end, and a character cut in two costs only its line, whichever ends the file has.
TextLines lines_in(QByteArrayView bytes, const char* codec) {
    TextLines text;
    for (qsizetype start = 0; start < bytes.size();) {
        const auto [end, next] = line_end(bytes, start);
        const QByteArrayView line = bytes.sliced(start, end - start);
        start = next;
        if (is_ascii(line)) {
            text.lines << QString::fromLatin1(line);
            continue;
        }
        QStringDecoder decoder(codec, QStringConverter::Flag::Stateless);
        text.lines << decoder.decode(line);
        if (decoder.hasError()) text.not_text.push_back(int(text.lines.size()));
    }
    return text;
}

/// Decodes all of `bytes`, or throws naming the first line that holds bytes which are no text in `codec`.
QString decode_exactly(QByteArrayView bytes, const char* codec, const char* shown_name) {
    QStringDecoder whole(codec, QStringConverter::Flag::Stateless);
    QString text = whole.decode(bytes);
    if (!whole.hasError()) return text;
    const TextLines lines = lines_in(bytes, codec);
    const qsizetype number = lines.not_text.empty() ? lines.lines.size() + 1 : lines.not_text.front();
    const QString where = bytes.contains('\n') || bytes.contains('\r') ? QString("第%1行").arg(number) : QString();
    throw Error(QString("不是有效的文本：%1有无法识别的字节（应为%2编码）").arg(where, shown_name));
}

}  // namespace

QString decode_936(QByteArrayView bytes) {
    if (is_ascii(bytes)) return QString::fromLatin1(bytes);
    QStringDecoder decoder(codec_name, QStringConverter::Flag::Stateless);
    return decoder.decode(bytes);
}

QString decode_936_exactly(QByteArrayView bytes) {
    if (is_ascii(bytes)) return QString::fromLatin1(bytes);
    return decode_exactly(bytes, codec_name, "GBK");
}

QString decode_file_text(QByteArrayView bytes) {
    if (!bytes.startsWith(utf8_byte_order_mark)) return decode_936_exactly(bytes);
    return decode_exactly(bytes.sliced(utf8_byte_order_mark.size()), "UTF-8", "UTF-8");
}

bool TextLines::is_text(qsizetype index) const {
    return !std::ranges::binary_search(not_text, int(index + 1));
}

bool TextLines::has_damaged_number(qsizetype index) const {
    if (is_text(index)) return false;
    const auto in_word = [](QChar c) { return is_ascii_digit(c) || c == QChar::ReplacementCharacter; };
    const QStringView line = lines[index];
    for (auto end = line.begin(); end != line.end();) {
        const auto start = std::find_if(end, line.end(), in_word);
        end = std::find_if_not(start, line.end(), in_word);
        const QStringView word(start, end);
        if (std::ranges::any_of(word, is_ascii_digit) && is_damaged_number(word)) return true;
    }
    return false;
}

QStringList TextLines::text_lines() const {
    QStringList kept;
    for (qsizetype index = 0; index < lines.size(); ++index) {
        if (is_text(index)) kept << lines[index];
    }
    return kept;
}

QString TextLines::not_text_reason() const {
    return QString("有无法识别的字节（应为%1编码）").arg(encoding);
}

QString TextLines::skipped_text() const {
    constexpr std::size_t most_named = 50;
    if (not_text.empty()) return {};
    QStringList numbers;
    for (const int number : std::span(not_text).first(std::min(not_text.size(), most_named)))
        numbers << QString::number(number);
    return QString("第%1行%2%3，已跳过。")
        .arg(numbers.join("、"), not_text.size() > most_named ? "等" : "", not_text_reason());
}

TextLines decode_lines(QByteArrayView bytes) {
    if (!bytes.startsWith(utf8_byte_order_mark)) return lines_in(bytes, codec_name);
    TextLines text = lines_in(bytes.sliced(utf8_byte_order_mark.size()), "UTF-8");
    text.encoding = "UTF-8";
    return text;
}

bool is_damaged_number(QStringView word) {
    return word.contains(QChar::ReplacementCharacter) &&
           std::ranges::all_of(word, [](QChar c) { return c == QChar::ReplacementCharacter || is_ascii_digit(c); });
}

QString unstorable_characters(QStringView text) {
    QString lacking;
    if (!encoded(text).second) return lacking;
    for (qsizetype at = 0; at < text.size();) {
        const QStringView character = character_at(text, at);
        at += character.size();
        if (encoded(character).second && !lacking.contains(character)) lacking += character;
    }
    return lacking;
}

QString storable_part(QStringView text) {
    if (!encoded(text).second) return text.toString();
    QString kept;
    for (qsizetype at = 0; at < text.size();) {
        const QStringView character = character_at(text, at);
        at += character.size();
        if (!encoded(character).second) kept += character;
    }
    return kept;
}

QByteArray encode_936(QStringView text) {
    auto [bytes, lacks] = encoded(text);
    if (lacks) throw Error(unstorable_text(text));
    return bytes;
}

qsizetype size_in_936(QStringView text) {
    return encoded(text).first.size();
}

QString cut_to_bytes(const QString& text, int bytes) {
    QString cut = text.left(bytes);
    while (size_in_936(cut) > bytes || (!cut.isEmpty() && cut.back().isHighSurrogate())) cut.chop(1);
    return cut;
}

QString read_short_string(QByteArrayView field) {
    const int length = uchar(field.front());
    if (length >= field.size()) throw_range_error();
    return decode_936_exactly(field.sliced(1, length));
}

QByteArray short_string(const QString& text, int room) {
    const QByteArray bytes = encode_936(cut_to_bytes(text, room));
    return char(bytes.size()) + bytes.leftJustified(room, '\0');
}

}  // namespace lumora
