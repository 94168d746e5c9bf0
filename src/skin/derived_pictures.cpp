#include "skin/derived_pictures.h"

#include <QPainter>

#include "skin/images.h"

namespace lumora::skin {
namespace {

constexpr QSize combo_cell(50, 21);

void compose_combo(Skin& skin) {
    TDataSkinBorder& combo = skin.ComboButton;
    TDataSkinObject& edge = skin.SunkEdge;
    constexpr int button_width = drop_button_width + 2;

    QImage whole = blank_like(combo.Image, {combo_cell.width() * edge.Frame, combo_cell.height()});
    QPainter painter(&whole);
    for (int number = 1; number <= edge.Frame; ++number) {
        const QRect cell = cell_rect(whole, {edge.Frame, number});
        const QRect button = cell.adjusted(cell.width() - button_width, 0, 0, 0);
        draw_skin_object(painter, cell, edge, number);
        draw_skin_frame(painter, button, combo.Image, {combo.Frame, number}, {combo.Margins});
        draw_frame_centred(painter, button, skin.ExtraImages.Image, {skin.ExtraImages.Frame, number});
        painter.fillRect(cell.adjusted(2, 2, -button_width - 1, -3), QColor(key_colour));
    }
    painter.end();

    combo.Style = 2;
    combo.Image = whole;
    combo.Margins = {2, edge.Margins.top(), button_width + 2, edge.Margins.bottom()};
    edge.Image = mirror_bitmap(whole);
    edge.Margins = {button_width + 2, edge.Margins.top(), 2, edge.Margins.bottom()};
}

QImage arrows_of_composed(const TDataSkinObject& combo) {
    QImage arrows = blank_like(combo.Image, {drop_button_width * combo.Frame, drop_button_width});
    QPainter painter(&arrows);
    for (int number = 1; number <= combo.Frame; ++number) {
        const QRect target = cell_rect(arrows, {combo.Frame, number});
        const QPoint source(combo_cell.width() * number - drop_button_width - 2, 2);
        painter.setClipRect(target);
        painter.drawImage(target.topLeft() - source, combo.Image);
    }
    return arrows;
}

void derive_combo(Skin& skin) {
    if (!skin.ComboButton) return;
    skin.ComboButton.Image2 = mirror_bitmap(skin.ComboButton.Image);
    skin.ComboArrow.Frame = skin.ComboButton.Frame;
    if (skin.SunkEdge) {
        compose_combo(skin);
        skin.ComboArrow.Image = arrows_of_composed(skin.ComboButton);
    } else {
        skin.ComboArrow.Image = replace_key_colour(skin.ComboButton.Image, skin.Colours.ButtonFace);
    }
}

QColor BaseColour(const Skin& skin) {
    const QImage& top = skin.Top.Image;
    return skin.Top ? top.pixelColor(top.width() / 3, top.height() / skin.Top.Frame / 3) : skin.Colours.ButtonFace;
}

QImage toolbar_gradient(const SkinColours& colours) {
    const QColor base = colours.BaseColour;
    const int saturation = colour_saturation(base);
    const QColor bottom = saturation > 110 ? blend_colours(base, Qt::white, (225 - saturation) * 25 / 140 + 50)
                                           : blend_colours(QColor(128, 128, 128), base, 150);
    QImage image(10, 40, QImage::Format_RGB32);
    QPainter painter(&image);
    gradient_fill(painter, image.rect(), blend_colours(colours.ButtonFace, Qt::white, 150), bottom, Qt::Vertical);
    return image;
}

TDataSkinObject built_in_track(QSize size) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    draw_outline(painter, image.rect(), Qt::gray);
    painter.end();
    return {.Image = image, .Margins = {3, 3, 3, 3}};
}

}  // namespace

void derive_pictures(Skin& skin) {
    derive_combo(skin);
    skin.Colours.BaseColour = BaseColour(skin);
    skin.Toolbar.Image = toolbar_gradient(skin.Colours);
    if (!skin.Track) skin.Track = built_in_track({8, 4});
    if (!skin.TrackVert) skin.TrackVert = built_in_track({4, 8});
}

}  // namespace lumora::skin
