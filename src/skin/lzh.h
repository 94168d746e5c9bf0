#pragma once

#include <QByteArray>

#include "skin/lzh_model.h"

namespace lumora::skin {

/// The decompressor of skin files (LZ77 with adaptive Huffman codes).
class TLZH {
public:
    /// The first `length` bytes that `packed` stands for, and the rest of a last match. Missing bits at the end
    /// count as zero; throws when so many are missing that the stream must have been cut.
    static QByteArray Decode(qsizetype length, QByteArrayView packed);

private:
    explicit TLZH(QByteArrayView packed) : packed_(packed) {}

    int read_bits(int count);
    int read_position();

    QByteArrayView packed_;
    qsizetype bit_ = 0;
    lzh::HuffmanTree tree_;
};

[[noreturn]] void throw_damaged_skin();

}  // namespace lumora::skin
