#pragma once

#include <QString>
#include <bitset>
#include <cstdint>
#include <span>
#include <vector>

namespace lumora {

/// A set of the numbers that a bet can hold, 0..255.
class NumberFlags {
public:
    NumberFlags() = default;
    /// Numbers that no bet can hold are left out.
    explicit NumberFlags(std::span<const std::int32_t> numbers);
    static NumberFlags range(int low, int high);

    bool contains(int number) const { return fits(number) && flags_[number]; }
    void set(int number, bool on = true);
    int count() const { return int(flags_.count()); }
    /// Ascending.
    std::vector<std::int32_t> numbers() const;
    /// "01 05 12 "
    QString text() const;

    bool operator==(const NumberFlags&) const = default;

private:
    static constexpr int capacity = 256;
    static bool fits(int number) { return number >= 0 && number < capacity; }

    std::bitset<capacity> flags_;
};

/// Each number as two digits, followed by `after`: "01 05 ".
QString two_digit_text(std::span<const std::int32_t> numbers, const QString& after = " ");

}  // namespace lumora
