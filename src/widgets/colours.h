#pragma once

#include <QColor>
#include <array>

// The colours that several windows share.
namespace lumora {

/// A colour as the settings files hold it: red in the low byte.
constexpr QColor colour_from_value(int value) {
    return {value & 0xff, (value >> 8) & 0xff, (value >> 16) & 0xff};
}
inline int colour_value(const QColor& colour) {
    return colour.red() | colour.green() << 8 | colour.blue() << 16;
}

namespace colours {

inline constexpr QColor black(0, 0, 0);
inline constexpr QColor white(255, 255, 255);
inline constexpr QColor red(255, 0, 0);
inline constexpr QColor blue(0, 0, 255);
inline constexpr QColor magenta(255, 0, 255);
inline constexpr QColor dark_red(128, 0, 0);
inline constexpr QColor dark_green(0, 128, 0);

inline constexpr QColor heading(255, 203, 179);       ///< a grid's heading row
inline constexpr QColor fixed_column(251, 232, 210);  ///< a grid's first column
inline constexpr QColor body(206, 255, 255);          ///< a grid's other cells
inline constexpr QColor blue_zone(231, 239, 255);     ///< zones of numbers alternate between these two
inline constexpr QColor pink_zone(255, 219, 247);
inline constexpr QColor omission_text(53, 96, 142);
inline constexpr QColor ball_text(252, 254, 216);

}  // namespace colours

/// The backgrounds of a grid's statistics rows, in turn.
inline constexpr std::array<QColor, 5> band_colors{QColor(251, 183, 166), QColor(197, 252, 241), QColor(157, 165, 255),
                                                   QColor(254, 248, 126), QColor(254, 121, 255)};

}  // namespace lumora
