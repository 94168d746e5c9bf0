#pragma once

#include <QByteArrayView>
#include <QString>
#include <array>

namespace lumora {

inline constexpr int lottery_type_count = 21;

/// A lottery type: how many numbers a draw has, from which ranges, and what they are called.
struct tcpstyle {
    QString name;
    int main_count = 6;
    int main_min = 1;
    int main_max = 33;
    int extra_count = 1;  ///< special numbers per draw
    int extra_min = 1;
    int extra_max = 16;
    bool has_extra = true;
    bool is_lotto = true;  ///< a combination game (a draw is a set); otherwise a digit game
    QString main_label;
    QString extra_label;

    bool operator==(const tcpstyle&) const = default;
};

using LotteryTypes = std::array<tcpstyle, lottery_type_count>;

LotteryTypes default_lottery_types();

/// Whether the counts and ranges describe a game that a draw record can hold.
bool is_sound(const tcpstyle& type);

/// Sets the labels that go with the type's name.
void setnumberlabels(tcpstyle& type);

/// The type file: 21 records of 162 bytes. The reader takes its first `lottery_types_file_size` bytes, and throws
/// when they are fewer or a type is unsound.
inline constexpr qsizetype lottery_types_file_size = lottery_type_count * 162;
LotteryTypes read_lottery_types(QByteArrayView bytes);
void write_lottery_types(const QString& path, const LotteryTypes& types, int startup_type_index = 0);

}  // namespace lumora
