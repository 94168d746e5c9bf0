#pragma once

#include <QColor>
#include <QImage>
#include <QMargins>
#include <QPalette>
#include <array>
#include <vector>

#include "skin/painting.h"

namespace lumora::skin {

/// The width of the button of a combo box, without its border.
constexpr int drop_button_width = 17;

/// One picture of a skin with the way it is fitted. A painter whose object has no picture leaves the plain look.
struct TDataSkinObject {
    QImage Image;
    QMargins Margins;
    bool Trans = false;  ///< transparent where it has the key colour
    bool Tile = false;
    int Frame = 1;  ///< the number of cells
    int Style = 0;
    /// Text colours; invalid where the skin gives none.
    QColor NormalColour2, MouseOverColour2, PressedColour2;

    explicit operator bool() const { return !Image.isNull(); }
    Slicing slicing() const { return {Margins, Tile ? Middle::tiled : Middle::stretched, Trans}; }
};

struct TDataSkinBorder : TDataSkinObject {
    QImage Image2;
};

struct TDataSkinButton : TDataSkinObject {
    QImage CheckImage, RadioImage;
    int CheckFrame = 4, RadioFrame = 4;
};

struct TDataSkinBoxLabel : TDataSkinObject {
    int BackgroundAlignment = 0, BackgroundLeftShift = 0, BackgroundRightShift = 0;
};

/// The place of the caption in the title bar; `Image` lies behind the text.
struct TDataSkinTitle : TDataSkinObject {
    int TextShift = 0, TextShiftVert = 0, TextRightClip = 0;
    int TextAlignment = 0;  ///< 0 left, 1 centre, 2 right
    int TextBackground = 0, TextBackLeft = 0, TextBackRight = 0;
    int FontHeight = 14;
    QColor ActiveTextColour, InactiveTextColour;
};

/// A button of the title bar.
struct TDataSkinSysButton : TDataSkinObject {
    int Action = 0;  ///< negative: an ornament
    int Align = 0, XCoord = 0, YCoord = 0;
    int CombineOp = -1;
    int Visibility = 0, Visibility1 = 0;  ///< two conditions, of which both must hold
};

struct SkinColours {
    QColor WindowText, TitleTextActive, TitleTextNoActive;
    QColor ButtonFace, ButtonText, ButtonHilight, Buttonlight, ButtonShadow, ButtonDkShadow;
    QColor HilightText, Hilight, Menubar, MenuBarText, MenuText, Menu, Scrollbar;
    QColor BaseColour;  ///< taken from the title bar
};

/// A whole skin, ready to paint with.
struct Skin {
    QString SkinName;
    SkinColours Colours;
    std::vector<QColor> ColourSections;
    std::array<QColor, 10> CustomColors;

    TDataSkinObject Left, Right, Top, Bottom;  ///< the borders of a window
    TDataSkinTitle Title;
    std::vector<TDataSkinSysButton> SysButtons;

    TDataSkinObject MenuBar, MenuItem, MenuBackground;
    TDataSkinButton Buttons;
    TDataSkinObject Progress, ProgressChunk;
    TDataSkinObject GroupBoxEdge;
    TDataSkinBoxLabel GroupBox;
    TDataSkinBorder Tabs;  ///< `Image2` is the page frame
    TDataSkinObject TabPane, Headerbar, StatusBarEdges, ToolBars, Toolbar;
    TDataSkinBorder ComboButton;  ///< `Image2` is its mirror image
    TDataSkinObject SunkEdge, ComboArrow;
    TDataSkinObject ExtraImages;             ///< the combo arrow in four states, and the size grip
    TDataSkinBorder UpDownHorz, UpDownVert;  ///< `Image2` holds the glyphs
    TDataSkinObject Scrollbar, HorzScroll, VertScroll, HorzScrollThumb, VertScrollThumb;
    TDataSkinObject Track, TrackVert, TrackbarThumbHorz, TrackbarThumbVert;
    TDataSkinObject TrackbarThumbLeft, TrackbarThumbRight, TrackbarThumbUp, TrackbarThumbDown;
};

/// Reads a skin file; throws when it is damaged. Colours that it does not give come from `plain`.
/// With `dense`, a bitmap "x@2x.bmp" of twice the size is taken in place of "x.bmp".
Skin ParseSkinStream(QByteArrayView file, const QPalette& plain, bool dense = false);

/// Paints one of an object's cells, counted from 1, over `rect`.
inline void draw_skin_object(QPainter& painter, const QRect& rect, const TDataSkinObject& object, int cell) {
    draw_skin_frame(painter, rect, object.Image, {object.Frame, cell}, object.slicing());
}

}  // namespace lumora::skin
