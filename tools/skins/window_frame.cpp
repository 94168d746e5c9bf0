#include <QPainterPath>

#include "sheet.h"
#include "skin/images.h"

namespace lumora::skin {
namespace {

constexpr int border = 4;
constexpr int title_height = 28;
constexpr QSize caption_button(34, 22);

struct TitleColours {
    QColor top, bottom, text, outline;

    QColor middle() const { return blend_colours(top, bottom, 50); }
};

TitleColours active_title(const Design& design) {
    const QColor night = blend_colours(design.accent, QColor(36, 39, 46), 22);
    switch (design.shape.title) {
        case TitleStyle::tinted: return {design.pale(17), design.pale(17), design.text, design.pale(70)};
        case TitleStyle::solid: return {design.accent, design.accent, Qt::white, design.accent};
        case TitleStyle::glossy: return {design.pale(72), design.deep, Qt::white, design.deep};
        case TitleStyle::dark: return {night, night, Qt::white, night};
        case TitleStyle::underlined: return {Qt::white, design.pale(22), design.deep, design.accent};
    }
    return {};
}

TitleColours title_colours(const Design& design, bool active) {
    const QColor resting = blend_colours(design.line, design.face, 25);
    return active ? active_title(design) : TitleColours{resting, resting, design.dim_text, design.line};
}

/// A whole small window, of which each border is a cut.
void draw_model_window(QPainter& painter, const QRectF& window, const Design& design, bool active) {
    const TitleColours colours = title_colours(design, active);
    const qreal radius = design.shape.round_window ? border : 0;
    const QRectF title(window.topLeft(), QSizeF(window.width(), title_height));
    const bool has_solid_sides = design.shape.title == TitleStyle::glossy;

    painter.setRenderHint(QPainter::Antialiasing, false);  // a window's shape has no soft edges
    draw_box(painter, window, radius, colours.outline);
    QPainterPath inside;
    inside.addRoundedRect(window.adjusted(1, 1, -1, -1), std::max(radius - 1, 0.0), std::max(radius - 1, 0.0));
    painter.setClipPath(inside, Qt::IntersectClip);
    painter.fillRect(window, has_solid_sides ? colours.bottom : design.face);
    painter.fillRect(title, gradient(title, colours.top, colours.bottom));
    if (design.shape.title == TitleStyle::underlined)
        painter.fillRect(title.adjusted(0, title_height - 2, 0, 0), colours.outline);
}

void draw_borders(Sheet& sheet, const Design& design) {
    constexpr QSize window(3 * border, title_height + 2 * border);
    const auto cut = [&](const QString& name, const QRect& part, bool stacked) {
        const auto draw = [&](QPainter& painter, const QRectF&, int cell) {
            draw_model_window(painter, QRect(-part.topLeft(), window), design, cell == 0);
        };
        sheet.picture(name, {part.size(), 2, draw, {}, stacked}).set(name + "Frame", 2);
        sheet.set(name + "Trans", design.shape.round_window && !stacked);
        if (!stacked) sheet.set(name + "TopHeight", title_height).set(name + "BotHeight", border);
    };
    cut("Left", {0, 0, border, window.height()}, false);
    cut("Right", {2 * border, 0, border, window.height()}, false);
    cut("Top", {border, 0, border, title_height}, true);
    cut("Bottom", {border, window.height() - border, border, border}, true);
}

enum class Glyph { close, maximize, restore, minimize };

void draw_glyph(QPainter& painter, QPointF centre, Glyph glyph, const QColor& colour) {
    const auto stroke = [&](const QList<QPointF>& points) { draw_stroke(painter, centre, points, colour, 1); };
    switch (glyph) {
        case Glyph::close: stroke({{-4.5, -4.5}, {4.5, 4.5}}); return stroke({{-4.5, 4.5}, {4.5, -4.5}});
        case Glyph::maximize:
            return draw_box(painter, {centre - QPointF(5, 5), QSizeF(10, 10)}, 1, Qt::NoBrush, colour);
        case Glyph::restore:
            draw_box(painter, {centre - QPointF(5, 3), QSizeF(8, 8)}, 1, Qt::NoBrush, colour);
            return stroke({{-2.5, -4.5}, {4.5, -4.5}, {4.5, 2.5}});
        case Glyph::minimize: return stroke({{-4.5, 0.5}, {4.5, 0.5}});
    }
}

/// Normal, pressed, hot, and dimmed.
Strip caption_button_strip(const Design& design, Glyph glyph) {
    const auto draw = [&design, glyph](QPainter& painter, const QRectF& rect, int cell) {
        const TitleColours title = title_colours(design, cell != 3);
        const bool lit = cell == 1 || cell == 2, is_close = glyph == Glyph::close;
        QColor fill = title.middle();
        if (lit)
            fill = is_close ? QColor(cell == 1 ? 0xA82A20 : 0xD63B2F)
                            : blend_colours(title.text, fill, cell == 1 ? 28 : 14);
        if (lit) draw_box(painter, rect, design.shape.radius, fill);
        // The dimmed cell is seen on another title colour, so its soft edges need a backing of that.
        if (cell == 3) painter.fillRect(QRectF(rect.center() - QPointF(6, 6), QSizeF(12, 12)), fill);
        draw_glyph(painter, rect.center(), glyph, lit && is_close ? Qt::white : title.text);
    };
    return {caption_button, 4, draw, active_title(design).middle()};
}

void draw_caption_buttons(Sheet& sheet, const Design& design) {
    struct Button {
        Glyph glyph;
        int action, place, visibility, visibility1;
    };
    constexpr Button buttons[] = {{Glyph::close, 0, 1, 0, 0},
                                  {Glyph::maximize, 1, 2, 2, 6},
                                  {Glyph::restore, 1, 2, 1, 6},
                                  {Glyph::minimize, 2, 3, 6, 0}};
    for (const Button& button : buttons) {
        sheet.section("Button" + QString::number(int(button.glyph))).set("Action", button.action).set("Align", 1);
        sheet.set("Xcoord", border + button.place * caption_button.width()).set("Ycoord", 3);
        sheet.set("Visibility", button.visibility).set("Visibility1", button.visibility1);
        sheet.picture("ButtonImage", caption_button_strip(design, button.glyph)).set("frame", 4);
    }
    sheet.section("ButtonIcon").set("Action", 3).set("Xcoord", 9).set("Ycoord", 6);
}

}  // namespace

void draw_window_frame(Sheet& sheet, const Design& design) {
    sheet.section("TitlebarSkin").set("SkinName", design.name);

    sheet.section("Colours").colour("ButtonFace", design.face).colour("ButtonShadow", design.line);
    sheet.colour("ButtonDkShadow", design.dim_text).colour("ButtonHilight", design.pale(60));
    sheet.colour("Hilight", design.accent).colour("HilightText", Qt::white).colour("Menu", Qt::white);
    for (const char* key : {"WindowText", "ButtonText", "MenuText", "MenuBarText"}) sheet.colour(key, design.text);
    sheet.colour("TitleTextActive", title_colours(design, true).text);
    sheet.colour("TitleTextNoActive", title_colours(design, false).text);

    sheet.section("Personality").set("TextAlignment", design.shape.centred_title).set("TextShift", 20);
    sheet.set("TextRightClip", 3 * caption_button.width());
    draw_borders(sheet, design);
    draw_caption_buttons(sheet, design);
}

}  // namespace lumora::skin
