#pragma once

#include <QString>
#include <vector>

namespace lumora {

/// Two main positions whose numbers have a line sum (xh) and a line difference (xc).
struct LinePair {
    int later;
    int earlier;

    /// "xh21" for "xh".
    QString key(const QString& kind) const { return kind + QString::number(later) + QString::number(earlier); }
};

inline constexpr int last_line_position = 7;

inline std::vector<LinePair> line_pairs() {
    std::vector<LinePair> pairs;
    for (int later = 2; later <= last_line_position; ++later) {
        for (int earlier = 1; earlier < later; ++earlier) pairs.push_back({later, earlier});
    }
    return pairs;
}

}  // namespace lumora
