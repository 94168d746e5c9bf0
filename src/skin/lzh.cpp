#include "skin/lzh.h"

#include <algorithm>

#include "platform/error.h"

namespace lumora::skin {
namespace {

constexpr qsizetype most_missing_bytes = 16;

}  // namespace

QByteArray TLZH::Decode(qsizetype length, QByteArrayView packed) {
    TLZH decoder(packed);
    // Matches may reach back before the first byte, into this start of the window.
    QByteArray bytes = QByteArray(lzh::longest_match, '\0') + QByteArray(lzh::window_size - lzh::longest_match, ' ');
    qsizetype end = lzh::window_size;
    bytes.resize(end + length + lzh::longest_match);
    char* const out = bytes.data();

    while (end - lzh::window_size < length) {
        if (decoder.bit_ / 8 > packed.size() + most_missing_bytes) throw_damaged_skin();
        const int symbol = decoder.tree_.read([&] { return decoder.read_bits(1); });
        if (symbol < lzh::first_match_symbol) {
            out[end++] = char(symbol);
            continue;
        }
        const int distance = decoder.read_position() + 1;
        for (int left = symbol - lzh::first_match_symbol + lzh::shortest_match; left > 0; --left, ++end) {
            out[end] = out[end - distance];
        }
    }
    return bytes.sliced(lzh::window_size, end - lzh::window_size);
}

int TLZH::read_bits(int count) {
    int value = 0;
    for (; count > 0; --count, ++bit_) {
        const int byte = bit_ / 8 < packed_.size() ? uchar(packed_[bit_ / 8]) : 0;
        value = value << 1 | (byte >> (7 - bit_ % 8) & 1);
    }
    return value;
}

int TLZH::read_position() {
    const int byte = read_bits(8);
    const auto group = *std::find_if(lzh::position_groups.rbegin(), lzh::position_groups.rend(),
                                     [byte](const lzh::PositionGroup& each) { return each.first_byte <= byte; });
    const int upper = group.first_upper + ((byte - group.first_byte) >> (8 - group.code_length));
    const int further_bits = group.code_length - 2;
    return upper << 6 | ((byte << further_bits | read_bits(further_bits)) & 0x3F);
}

void throw_damaged_skin() {
    throw Error("皮肤文件已损坏");
}

}  // namespace lumora::skin
