#pragma once

#include <algorithm>

namespace lumora {

/// How many times in a row something has held, such as a formula being wrong.
struct Streak {
    int current = 0;
    int longest = 0;

    void count(bool holds) {
        current = holds ? current + 1 : 0;
        longest = std::max(longest, current);
    }

    bool operator==(const Streak&) const = default;
};

}  // namespace lumora
