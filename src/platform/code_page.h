#pragma once

#include <QByteArray>
#include <QString>

// Code page 936, the encoding of every text on disk.
namespace lumora {

QString decode_936(QByteArrayView bytes);

/// A character that the code page lacks becomes "?".
QByteArray encode_936(QStringView text);

/// The longest start of `text` that takes at most `bytes` bytes on disk.
QString cut_to_bytes(const QString& text, int bytes);

/// Reads a fixed-size text field of a binary record: a length byte, then room for the characters.
/// Throws when the length exceeds the room.
QString read_short_string(QByteArrayView field);

/// The field that `read_short_string` reads: 1 + `room` bytes, the text cut to fit.
QByteArray short_string(const QString& text, int room);

}  // namespace lumora
