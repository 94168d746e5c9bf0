#include "platform/code_page.h"

#include <QStringDecoder>
#include <QStringEncoder>
#include <algorithm>

#include "platform/error.h"

namespace lumora {
namespace {

// The codec named "GB2312" lacks characters that users do type.
constexpr const char* codec_name = "windows-936";

}  // namespace

QString decode_936(QByteArrayView bytes) {
    if (std::ranges::all_of(bytes, [](char byte) { return uchar(byte) < 0x80; })) return QString::fromLatin1(bytes);
    QStringDecoder decoder(codec_name, QStringConverter::Flag::Stateless);
    return decoder.decode(bytes);
}

QByteArray encode_936(QStringView text) {
    if (std::ranges::all_of(text, [](QChar c) { return c.unicode() < 0x80; })) return text.toLatin1();
    QStringEncoder encoder(codec_name, QStringConverter::Flag::Stateless);
    QByteArray bytes = encoder.encode(text);
    return bytes.replace('\x1a', '?');  // the codec's own substitute is a control character
}

QString cut_to_bytes(const QString& text, int bytes) {
    QString cut = text.left(bytes);
    while (encode_936(cut).size() > bytes || (!cut.isEmpty() && cut.back().isHighSurrogate())) cut.chop(1);
    return cut;
}

QString read_short_string(QByteArrayView field) {
    const int length = uchar(field.front());
    if (length >= field.size()) throw_range_error();
    return decode_936(field.sliced(1, length));
}

QByteArray short_string(const QString& text, int room) {
    const QByteArray bytes = encode_936(cut_to_bytes(text, room));
    return char(bytes.size()) + bytes.leftJustified(room, '\0');
}

}  // namespace lumora
