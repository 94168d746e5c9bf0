#include "skin/skin.h"

#include <QBuffer>
#include <QImageReader>
#include <QtEndian>
#include <algorithm>

#include "skin/container.h"
#include "skin/derived_pictures.h"
#include "skin/images.h"
#include "skin/lzh.h"
#include "skin/quick_ini.h"

namespace lumora::skin {
namespace {

constexpr int longest_side = 4096;
constexpr qint64 most_pixels = 16 << 20;  ///< of all bitmaps together
constexpr int thickest_border = 256;
constexpr std::size_t most_caption_buttons = 256;

const QString personality = "Personality";

/// Whether a bitmap's headers agree with its bytes. Qt's reader trusts them: it seeks to wherever the offset of the
/// pixels points, with a warning when that lies past the end.
bool is_whole_bitmap(QByteArrayView bytes) {
    constexpr qsizetype file_header = 14;
    const auto number = [&]<typename Number>(Number, qsizetype at) -> qint64 {
        return at + qsizetype(sizeof(Number)) <= bytes.size() ? qFromLittleEndian<Number>(bytes.data() + at) : -1;
    };
    const auto u16 = [&](qsizetype at) { return number(quint16(), at); };
    const auto u32 = [&](qsizetype at) { return number(quint32(), at); };
    const auto i32 = [&](qsizetype at) { return number(qint32(), at); };

    const qint64 info_size = u32(file_header);
    const bool is_old = info_size == 12;  // with 16-bit sizes and three bytes a colour
    constexpr std::array known_sizes{12, 40, 52, 56, 64, 108, 124};
    if (!bytes.startsWith("BM") || std::ranges::find(known_sizes, info_size) == known_sizes.end() ||
        file_header + info_size > bytes.size()) {
        return false;
    }
    const qint64 width = is_old ? u16(18) : i32(18);
    const qint64 rows = std::abs(is_old ? u16(20) : i32(22));  // negative: from the top down
    const qint64 planes = u16(is_old ? 22 : 26), depth = u16(is_old ? 24 : 28);
    const qint64 compression = is_old ? 0 : u32(30), colours = is_old ? 0 : u32(46);
    constexpr std::array depths{1, 4, 8, 16, 24, 32};
    if (width <= 0 || rows == 0 || width > longest_side || rows > longest_side || planes != 1 ||
        std::ranges::find(depths, depth) == depths.end()) {
        return false;
    }
    enum { plain, rle8, rle4, bit_fields };
    const bool compression_fits = compression == plain || (compression == rle8 && depth == 8) ||
                                  (compression == rle4 && depth == 4) ||
                                  (compression == bit_fields && (depth == 16 || depth == 32));
    if (!compression_fits || (depth <= 8 && colours > (1 << depth))) return false;
    const qint64 masks = compression == bit_fields && info_size == 40 ? 12 : 0;
    const qint64 table = depth <= 8 ? (colours > 0 ? colours : 1 << depth) * (is_old ? 3 : 4) : 0;
    const qint64 pixels_at = u32(10);
    if (pixels_at < file_header + info_size + masks + table || pixels_at >= bytes.size()) return false;
    const qint64 row_bytes = (width * depth + 31) / 32 * 4;
    return compression == rle8 || compression == rle4 || rows * row_bytes <= bytes.size() - pixels_at;
}

/// Builds the objects of a skin from the entries of its file.
class SkinParser {
public:
    SkinParser(QByteArrayView file, bool dense) : reader_(TSkinReader::Load(file)), dense_(dense) {}

    Skin BuildSkinObjects(const QPalette& plain) {
        skin_.SkinName = ini_.ReadString("TitlebarSkin", "SkinName");
        read_colours(plain);
        read_frame();
        read_caption_buttons();
        read_buttons();
        read_controls();
        read_bars();
        derive_pictures(skin_);
        return skin_;
    }

private:
    int number(const QString& section, const QString& key, int fallback = 0) const {
        return ini_.ReadInteger(section, key, fallback);
    }
    /// Bounded, so that no sum of coordinates can overflow.
    int offset(const QString& section, const QString& key) const {
        return std::clamp(number(section, key), -longest_side, longest_side);
    }
    int length(const QString& section, const QString& key, int fallback = 0) const {
        return std::clamp(number(section, key, fallback), 0, longest_side);
    }
    QColor ReadColourText(const QString& section, const QString& key, const QColor& fallback = {}) const {
        const QString text = ini_.ReadString(section, key);
        return text.isEmpty() ? fallback : parse_skin_colour(text);
    }
    QColor colour_of_channels(const QString& prefix) const {
        const auto channel = [&](char letter) { return number(personality, prefix + letter, -1); };
        if (std::min({channel('R'), channel('G'), channel('B')}) < 0) return {};
        return {channel('R') % 256, channel('G') % 256, channel('B') % 256};
    }

    QImage decode(const QString& name) {
        QBuffer file;
        file.setData(reader_.ExtractEntry(name));
        if (file.size() == 0) return {};
        if (!is_whole_bitmap(file.data())) throw_damaged_skin();
        QImageReader bitmap(&file, "bmp");
        const QSize size = bitmap.size();
        if (size.isEmpty() || std::max(size.width(), size.height()) > longest_side) throw_damaged_skin();
        if ((pixels_ += size.width() * size.height()) > most_pixels) throw_damaged_skin();
        const QImage image = bitmap.read();
        if (image.isNull()) throw_damaged_skin();
        return image.convertToFormat(QImage::Format_RGB32);
    }

    QImage picture(const QString& section, const QString& key) {
        const QString name = ini_.ReadString(section, key).replace('\\', '/').section('/', -1);
        if (!name.endsWith(".bmp")) return {};
        const QImage image = decode(name);
        QImage doubled = dense_ ? decode(name.chopped(4) + "@2x.bmp") : QImage();
        if (doubled.isNull() || doubled.size() != image.size() * 2) return image;
        doubled.setDevicePixelRatio(2);
        return doubled;
    }

    /// With `cells` 0, the section says how many there are.
    TDataSkinObject object(const QString& section, int cells, const QString& image_key = "Image") {
        return {
            .Image = picture(section, image_key),
            .Margins = {length(section, "LeftWidth"), length(section, "TopHeight"), length(section, "RightWidth"),
                        length(section, "BottomHeight")},
            .Trans = number(section, "Trans") != 0,
            .Tile = number(section, "Tile") == 1,
            .Frame = cells > 0 ? cells : std::max(length(section, "Frame"), 1),
            .Style = number(section, "Style"),
            .NormalColour2 = ReadColourText(section, "NormalColour2"),
            .MouseOverColour2 = ReadColourText(section, "MouseOverColour2"),
            .PressedColour2 = ReadColourText(section, "PressedColour2"),
        };
    }

    void read_colours(const QPalette& plain) {
        const auto colour = [&](const char* key, QPalette::ColorRole role,
                                QPalette::ColorGroup group = QPalette::Active) {
            return ReadColourText("Colours", key, plain.color(group, role));
        };
        SkinColours& colours = skin_.Colours;
        colours.WindowText = colour("WindowText", QPalette::WindowText);
        colours.TitleTextActive = colour("TitleTextActive", QPalette::WindowText);
        colours.TitleTextNoActive = colour("TitleTextNoActive", QPalette::WindowText, QPalette::Disabled);
        colours.ButtonFace = colour("ButtonFace", QPalette::Button);
        colours.ButtonText = colour("ButtonText", QPalette::ButtonText);
        colours.ButtonHilight = colour("ButtonHilight", QPalette::Light);
        colours.Buttonlight = colour("Buttonlight", QPalette::Light);
        colours.ButtonShadow = colour("ButtonShadow", QPalette::Dark);
        colours.ButtonDkShadow = colour("ButtonDkShadow", QPalette::Shadow);
        colours.HilightText = colour("HilightText", QPalette::HighlightedText);
        colours.Hilight = colour("Hilight", QPalette::Highlight);
        colours.Menubar = ReadColourText("Colours", "Menubar", colours.ButtonFace);
        colours.MenuBarText = colour("MenuBarText", QPalette::Text);
        colours.MenuText = colour("MenuText", QPalette::Text);
        colours.Menu = colour("Menu", QPalette::Base);
        colours.Scrollbar = colour("Scrollbar", QPalette::Window);

        for (const QString& section : ini_.ReadSections()) {
            if (!section.toUpper().startsWith("COLOUR") || section.toUpper() == "COLOURS") continue;
            skin_.ColourSections.push_back(ReadColourText(section, "color", plain.color(QPalette::WindowText)));
        }
        for (std::size_t index = 0; index < skin_.CustomColors.size(); ++index) {
            skin_.CustomColors[index] = ReadColourText("Customcolors", "Color" + QString::number(index), Qt::white);
        }
    }

    TDataSkinObject border(const QString& name, Qt::Orientation run) {
        const int first = length(personality, name + "TopHeight"), last = length(personality, name + "BotHeight");
        const TDataSkinObject border{
            .Image = picture(personality, name),
            .Margins = run == Qt::Vertical ? QMargins(0, first, 0, last) : QMargins(first, 0, last, 0),
            .Trans = number(personality, name + "Trans", 1) == 1,
            .Tile = number(personality, name + "Stretch", 1) < 1,
            .Frame = std::max(length(personality, name + "Frame", 1), 1),
        };
        const QSize size = point_size(border.Image);
        if ((run == Qt::Vertical ? size.width() : size.height()) / border.Frame > thickest_border) throw_damaged_skin();
        return border;
    }

    void read_frame() {
        skin_.Left = border("Left", Qt::Vertical);
        skin_.Right = border("Right", Qt::Vertical);
        skin_.Top = border("Top", Qt::Horizontal);
        skin_.Bottom = border("Bottom", Qt::Horizontal);

        TDataSkinTitle& title = skin_.Title;
        title.Image = picture(personality, "TextBack");
        title.Frame = 2;
        title.TextShift = offset(personality, "TextShift");
        title.TextShiftVert = offset(personality, "TextShiftVert");
        title.TextRightClip = offset(personality, "TextRightClip");
        title.TextAlignment = number(personality, "TextAlignment");
        title.TextBackground = number(personality, "Textbackground");
        title.TextBackLeft = length(personality, "TXTBackleft");
        title.TextBackRight = length(personality, "TXTBackRight");
        title.FontHeight = number("Fonts", "FontHeight", 14);
        title.ActiveTextColour = colour_of_channels("ActiveText");
        title.InactiveTextColour = colour_of_channels("InActiveText");

        skin_.MenuBar = {
            .Image = picture(personality, "menuBar"),
            .Margins = {length(personality, "TileLeftMenu", 1), 0, length(personality, "TileRightMenu", 1), 0},
            .Tile = number(personality, "TileMenu", 1) < 1,  // despite the key's name, 1 stretches
            .Frame = 2,
        };
    }

    bool is_caption_button(const QString& section) const {
        const QStringList others{"BUTTON", "BUTTONS", "BUTTON.RADIO", "BUTTON.CHECKBOX"};
        if (!section.toUpper().startsWith("BUTTON") || others.contains(section.toUpper())) return false;
        return number(section, "Action") != -1 || number(section, "Visibility", -1) == 0;
    }

    TDataSkinSysButton caption_button(const QString& section) {
        TDataSkinSysButton button;
        button.Action = number(section, "Action");
        button.Align = number(section, "Align");
        button.XCoord = offset(section, "Xcoord");
        button.YCoord = offset(section, "Ycoord");
        button.Visibility = number(section, "Visibility");
        button.Visibility1 = number(section, "Visibility1", button.Action == -1 ? -1 : 0);
        button.CombineOp = number(section, "CombineOp", -1);
        button.Image = picture(section, "ButtonImage");
        button.Frame = length(section, "frame");
        if (button.Frame == 0) {
            const bool is_short = button && button.Image.width() * 10 <= button.Image.height() * 38;
            button.Frame = is_short && button.Action >= 0 ? 3 : 6;
            if (button.Action == 3 || button.Action == 11) button.Image = {};
        }
        return button;
    }

    void read_caption_buttons() {
        std::optional<QPoint> maximize_place;
        for (const QString& section : ini_.ReadSections()) {
            if (!is_caption_button(section)) continue;
            if (skin_.SysButtons.size() == most_caption_buttons) throw_damaged_skin();
            TDataSkinSysButton& button = skin_.SysButtons.emplace_back(caption_button(section));
            if (button.Action == 1 && button.Visibility == 2) maximize_place = QPoint(button.XCoord, button.YCoord);
            // Help shows only where there is no maximize button, and takes its place.
            if (button.Action == 4 && maximize_place) {
                button.XCoord = maximize_place->x();
                button.YCoord = maximize_place->y();
            }
        }
    }

    void read_buttons() {
        const auto cells = [this](const QImage& image, const char* key) {
            const QSize size = point_size(image);
            const int given = length("Buttons", key);
            return given > 0 ? given : std::max(size.width() / (size.height() < 16 ? 13 : 16), 4);
        };
        TDataSkinButton& buttons = skin_.Buttons;
        buttons = {object("Buttons", 5, "Bitmap"), picture("Buttons", "CheckButton"),
                   picture("Buttons", "RadioButton")};
        buttons.CheckFrame = cells(buttons.CheckImage, "CheckButtonFrame");
        buttons.RadioFrame = cells(buttons.RadioImage, "RadioButtonFrame");
    }

    void read_controls() {
        skin_.GroupBoxEdge = object("GroupBoxEdge", 2);
        skin_.GroupBox = {object("GroupBox", 1), number("GroupBox", "BackgroundAlignment"),
                          offset("GroupBox", "BackgroundLeftShift"), offset("GroupBox", "BackgroundRightShift")};
        skin_.Tabs = {object("Tabs", 5), picture("Tabs", "Border")};
        skin_.TabPane = object("Tab.Pane", 1);
        QMargins& pane = skin_.TabPane.Margins;
        pane = {std::min(pane.left(), 4), std::min(pane.top(), 4), std::min(pane.right(), 4),
                std::min(pane.bottom(), 4)};
        skin_.Headerbar = object("Headerbar", length("Headerbar", "Frame") > 0 ? 0 : 5);
        skin_.ComboButton = {object("ComboButton", 4)};
        skin_.SunkEdge = object("SunkEdge", 4);
        skin_.ExtraImages = object("ExtraImages", 5);
        skin_.UpDownHorz = {object("UpDown.Horz", 8), picture("UpDown.Horz", "GlyphImage")};
        skin_.UpDownVert = {object("UpDown.Vert", 8), picture("UpDown.Vert", "GlyphImage")};
        skin_.MenuItem = object("MenuItem", 5);
        skin_.MenuBackground = object("MenuBackground", 1);
    }

    void read_bars() {
        const auto thumb = [this](const char* section) {
            return object(section, std::max(length(section, "FrameCount", 3), 1));
        };
        skin_.Progress = object("Progress", number("Progress", "Style") != 0 ? 1 : 2, "Bitmap");
        skin_.Progress.Tile = number("Progress", "Tile") >= 1;
        skin_.ProgressChunk = object("Progress.Chunk", 0);
        skin_.StatusBarEdges = object("StatusBarEdges", 3);
        skin_.ToolBars = object("ToolBars", 5);
        skin_.Scrollbar = object("Scrollbar", 23);
        skin_.HorzScroll = object("HorzScroll", 4);
        skin_.VertScroll = object("VertScroll", 4);
        skin_.HorzScrollThumb = thumb("HorzScrollThumb");
        skin_.VertScrollThumb = thumb("VertScrollThumb");
        skin_.Track = object("Track", 0);
        skin_.TrackVert = object("TRACKVERT", 0);
        skin_.TrackbarThumbHorz = object("Trackbar.ThumbHorz", 5);
        skin_.TrackbarThumbVert = object("Trackbar.ThumbVert", 5);
        skin_.TrackbarThumbLeft = object("Trackbar.ThumbLeft", 5);
        skin_.TrackbarThumbRight = object("Trackbar.ThumbRight", 5);
        skin_.TrackbarThumbUp = object("Trackbar.ThumbUp", 5);
        skin_.TrackbarThumbDown = object("Trackbar.ThumbDown", 5);
    }

    const TSkinReader reader_;
    const TQuickIni ini_{reader_.ExtractEntryContaining(".ini")};
    const bool dense_;
    qint64 pixels_ = 0;
    Skin skin_;
};

}  // namespace

Skin ParseSkinStream(QByteArrayView file, const QPalette& plain, bool dense) {
    return SkinParser(file, dense).BuildSkinObjects(plain);
}

}  // namespace lumora::skin
