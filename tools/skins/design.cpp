#include "design.h"

#include <numeric>

#include "skin/images.h"

namespace lumora::skin {
namespace {

constexpr Shape shapes[] = {
    {"Calm", TitleStyle::tinted, TabStyle::card, 3, false, false, false, false},
    {"Bold", TitleStyle::solid, TabStyle::underlined, 0, false, false, false, false},
    {"Glossy", TitleStyle::glossy, TabStyle::card, 4, true, true, false, true},
    {"Night", TitleStyle::dark, TabStyle::filled, 2, false, false, true, false},
    {"Round", TitleStyle::underlined, TabStyle::filled, 7, true, true, true, true},
};

struct Hue {
    const char* name;
    QRgb accent;
    int tint;  ///< percent of the accent in the face
};

constexpr Hue hues[] = {
    {"Blue", 0x2F6FBD, 3}, {"Green", 0x2E8548, 7}, {"Amber", 0xB86A10, 8}, {"Violet", 0x7252B8, 6},
    {"Teal", 0x12838C, 7}, {"Rose", 0xBF4670, 6},  {"Slate", 0x56657A, 6}, {"Brick", 0xB5432F, 5},
};

static_assert(std::gcd(std::size(shapes), std::size(hues)) == 1, "stepping through both must reach every pair");

}  // namespace

Design::Design(const Shape& shape, const QString& colour_name, const QColor& accent, int tint)
    : shape(shape),
      name(shape.name + (' ' + colour_name)),
      accent(accent),
      deep(blend_colours(accent, Qt::black, 72)),
      face(blend_colours(accent, QColor(249, 249, 250), tint)),
      line(blend_colours(accent, QColor(186, 188, 192), 12)),
      faint_line(blend_colours(line, face, 45)),
      text(31, 35, 41),
      dim_text(blend_colours(text, face, 55)) {}

QColor Design::pale(int percent) const {
    return blend_colours(accent, Qt::white, percent);
}

std::vector<Design> all_designs() {
    std::vector<Design> designs;
    for (std::size_t index = 0; index < std::size(shapes) * std::size(hues); ++index) {
        const Hue& hue = hues[index % std::size(hues)];
        designs.emplace_back(shapes[index % std::size(shapes)], hue.name, hue.accent, hue.tint);
    }
    return designs;
}

}  // namespace lumora::skin
