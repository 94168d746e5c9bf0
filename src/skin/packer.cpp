#include "skin/packer.h"

#include <QBuffer>
#include <QtEndian>
#include <algorithm>

#include "platform/code_page.h"
#include "skin/lzh_model.h"

namespace lumora::skin {
namespace {

QByteArray integer_bytes(qsizetype value) {
    QByteArray bytes(4, '\0');
    qToLittleEndian(qint32(value), bytes.data());
    return bytes;
}

class BitWriter {
public:
    void put(int value, int count) {
        while (count-- > 0) {
            if (used_ % 8 == 0) bytes_.push_back(0);
            bytes_.back() |= char((value >> count & 1) << (7 - used_++ % 8));
        }
    }

    void put_position(int position) {
        const int upper = position >> 6;
        const auto group = *std::find_if(lzh::position_groups.rbegin(), lzh::position_groups.rend(),
                                         [upper](const lzh::PositionGroup& each) { return each.first_upper <= upper; });
        put((group.first_byte >> (8 - group.code_length)) + upper - group.first_upper, group.code_length);
        put(position & 0x3F, 6);
    }

    QByteArray bytes() const { return QByteArray::fromStdString(bytes_); }

private:
    std::string bytes_;
    qsizetype used_ = 0;
};

/// Finds earlier occurrences through chains of the places that start with the same three bytes.
class MatchFinder {
public:
    struct Match {
        int length = 0;
        int distance = 0;
    };

    explicit MatchFinder(QByteArrayView bytes) : bytes_(bytes), earlier_(bytes.size(), -1) {
        std::vector<int> latest(1 << 16, -1);
        for (int at = 0; at + lzh::shortest_match <= bytes.size(); ++at) {
            const int hash = (uchar(bytes[at]) << 8 ^ uchar(bytes[at + 1]) << 4 ^ uchar(bytes[at + 2])) & 0xFFFF;
            earlier_[at] = std::exchange(latest[hash], at);
        }
    }

    Match longest_at(int at) const {
        const QByteArrayView wanted = bytes_.sliced(at, std::min<qsizetype>(lzh::longest_match, bytes_.size() - at));
        Match best;
        int tries = 64;
        for (int from = earlier_[at]; from >= 0 && at - from <= lzh::window_size && tries-- > 0;
             from = earlier_[from]) {
            const auto length =
                std::mismatch(wanted.begin(), wanted.end(), bytes_.begin() + from).first - wanted.begin();
            if (length > best.length) best = {int(length), at - from};
            if (length == wanted.size()) break;
        }
        return best;
    }

private:
    QByteArrayView bytes_;
    std::vector<int> earlier_;
};

}  // namespace

QByteArray bitmap_file(const QImage& image) {
    QBuffer file;
    image.convertToFormat(QImage::Format_RGB32).save(&file, "BMP");
    return file.data();
}

QByteArray build_container(const std::vector<SkinEntry>& entries, int version) {
    QByteArray names, sizes, data;
    for (const SkinEntry& entry : entries) {
        names += encode_936(entry.name) + "\r\n";
        sizes += integer_bytes(entry.bytes.size());
        data += entry.bytes;
    }
    const QByteArray unread(8 + extra_header_size(version).value_or(0), '\0');
    return integer_bytes(version) + integer_bytes(names.size()) + unread + names + sizes + data;
}

QByteArray compress_container(const QByteArray& container) {
    const MatchFinder finder(container);
    lzh::HuffmanTree tree;
    BitWriter out;
    const auto put_bit = [&out](int bit) { out.put(bit, 1); };
    for (int at = 0; at < container.size();) {
        const auto [length, distance] = finder.longest_at(at);
        if (length < lzh::shortest_match) {
            tree.write(uchar(container[at++]), put_bit);
        } else {
            tree.write(lzh::first_match_symbol + length - lzh::shortest_match, put_bit);
            out.put_position(distance - 1);
            at += length;
        }
    }
    return integer_bytes(container.size()) + out.bytes();
}

}  // namespace lumora::skin
