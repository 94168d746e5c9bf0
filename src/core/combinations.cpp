#include "core/combinations.h"

#include <algorithm>

#include "platform/error.h"

namespace lumora {

std::int64_t countcombos(int count, int size) {
    if (size < 0 || size > count) return 0;
    size = std::min(size, count - size);
    std::int64_t ways = 1;
    for (int i = 1; i <= size; ++i) {
        if (__builtin_mul_overflow(ways, count - size + i, &ways)) throw_overflow();
        ways /= i;
    }
    return ways;
}

bool next_combination(std::span<std::int32_t> numbers, int high) {
    const int size = int(numbers.size());
    int place = size - 1;
    while (place >= 0 && numbers[place] == high - (size - 1 - place)) --place;
    if (place < 0) return false;
    std::iota(numbers.begin() + place, numbers.end(), numbers[place] + 1);
    return true;
}

std::int64_t findcombo(std::span<const std::int32_t> numbers, int low, int high) {
    int remaining = int(numbers.size());
    std::int64_t row = countcombos(high - low + 1, remaining);
    int previous = low - 1;
    for (const int number : numbers) {
        if (number <= previous || number > high) return 0;
        row -= countcombos(high - number, remaining--);  // the later rows that first differ at this place
        previous = number;
    }
    return row;
}

std::vector<std::int32_t> combination_at(std::int64_t row, int low, int high, int size) {
    if (row < 1 || row > countcombos(high - low + 1, size)) throw_range_error();
    std::vector<std::int32_t> numbers;
    for (int number = low; std::ssize(numbers) < size; ++number) {
        const std::int64_t rows_with_number = countcombos(high - number, size - int(numbers.size()) - 1);
        if (row <= rows_with_number) {
            numbers.push_back(number);
        } else {
            row -= rows_with_number;
        }
    }
    return numbers;
}

}  // namespace lumora
