#pragma once

#include <QImage>

// The design of the shipped sprites, drawn at any size.
namespace lumora {

inline constexpr int sprite_style_count = 5;
inline constexpr int sprite_colour_count = 9;

/// "pic/pic1.bmp" for style 1.
QString sprite_strip_file(int style);
/// The side of a strip's cells in pixels.
int sprite_cell_size(int style);
/// Whether the cell after the colours is a mask: white where the sprite shows, black elsewhere.
bool sprite_has_mask(int style);

/// One sprite on a transparent ground.
QImage draw_sprite(int style, int colour, const QSize& size);
/// A whole strip as it ships.
QImage draw_sprite_strip(int style);

}  // namespace lumora
