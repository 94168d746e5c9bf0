#include "combine/number_flags.h"

#include <algorithm>

#include "platform/text.h"

namespace lumora {

NumberFlags::NumberFlags(std::span<const std::int32_t> numbers) {
    for (const int number : numbers) set(number);
}

NumberFlags NumberFlags::range(int low, int high) {
    NumberFlags flags;
    for (int number = std::max(low, 0); number <= high && fits(number); ++number) flags.set(number);
    return flags;
}

void NumberFlags::set(int number, bool on) {
    if (fits(number)) flags_[number] = on;
}

std::vector<std::int32_t> NumberFlags::numbers() const {
    std::vector<std::int32_t> numbers;
    for (int number = 0; number < capacity; ++number) {
        if (flags_[number]) numbers.push_back(number);
    }
    return numbers;
}

QString NumberFlags::text() const {
    return two_digit_text(numbers());
}

QString two_digit_text(std::span<const std::int32_t> numbers, const QString& after) {
    return terminated(numbers, after, inttostr2);
}

}  // namespace lumora
