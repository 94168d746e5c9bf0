#pragma once

#include <QColor>
#include <QString>
#include <vector>

namespace lumora::skin {

enum class TitleStyle { tinted, solid, glossy, dark, underlined };
enum class TabStyle { card, underlined, filled };

/// The forms of a family of skins.
struct Shape {
    const char* name;
    TitleStyle title;
    TabStyle tabs;
    qreal radius;  ///< of buttons and the like
    bool shaded;   ///< faces are gradients
    bool round_window;
    bool centred_title;
    bool chunked_progress;
};

/// One skin: a shape in a colour. All its other colours are mixed from the accent.
struct Design {
    Design(const Shape& shape, const QString& colour_name, const QColor& accent, int tint);

    /// `percent` of the accent in white.
    QColor pale(int percent) const;

    Shape shape;
    QString name;
    QColor accent, deep;
    QColor face;  ///< of windows: always light, since labels keep their own colours
    QColor line, faint_line, text, dim_text;
};

/// Every shape in every colour, in an order in which both change at each step.
std::vector<Design> all_designs();

}  // namespace lumora::skin
