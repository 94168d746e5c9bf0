#include <QtEndian>
#include <random>

#include "coded_skin.h"
#include "platform/files.h"
#include "skin/images.h"
#include "skin/lzh.h"
#include "skin/quick_ini.h"
#include "support/game_test.h"

namespace lumora::skin {
namespace {

QByteArray with_integer(QByteArray bytes, int offset, qint32 value) {
    qToLittleEndian(value, bytes.data() + offset);
    return bytes;
}

// Worked out by hand from the tree at the start, in which the parent of node n is 314 + n / 2.
TEST(SkinDecoder, ReadsHandMadeStreams) {
    EXPECT_EQ(TLZH::Decode(1, QByteArray::fromHex("e680")), "A");  // 111001101
    // 10001100 is a match of three bytes, here from position 0 and from 4095, the oldest of the window.
    EXPECT_EQ(TLZH::Decode(1, QByteArray::fromHex("8c")), "   ");
    EXPECT_EQ(TLZH::Decode(3, QByteArray::fromHex("8cfffc")), QByteArray(3, '\0'));
}

TEST(SkinDecoder, UnpacksLongStreamsAcrossRebuildsOfTheTree) {
    std::mt19937 random(1);
    QByteArray bytes;
    while (bytes.size() < 400'000) {
        bytes += char(random());
        if (random() % 8 == 0) bytes += bytes.right(1 + random() % 4200).left(random() % 70);
    }
    EXPECT_TRUE(TLZH::Decode(bytes.size(), compress_container(bytes).sliced(4)) == bytes);
}

TEST(SkinContainer, AllSixVersionsLoad) {
    const std::pair<int, int> versions[] = {{20000, 0},  {30000, 256}, {40000, 80},
                                            {50000, 48}, {60000, 117}, {70000, 69}};
    for (const auto& [version, extra] : versions) {
        const QByteArray names = "x.ini.bak\ra.INI\r\nb.bmp";
        QByteArray container = with_integer(with_integer(QByteArray(16 + extra, '?'), 0, version), 4, names.size());
        container += names + QByteArray::fromHex("020000000500000003000000") + "bkfirstbmp";
        const auto reader = TSkinReader::Load(compress_container(container));
        EXPECT_EQ(reader.ExtractEntry("B.BMP"), "bmp") << version;
        EXPECT_EQ(reader.ExtractEntry("a.ini"), "first");
        EXPECT_EQ(reader.ExtractEntry("c.bmp"), "");
        EXPECT_EQ(reader.ExtractEntryContaining(".ini"), "bk");
    }
}

TEST_F(SkinnedTest, ABadFileIsRefusedAndTheOldSkinStays) {
    wear(CodedSkin().lines("[TitlebarSkin];SkinName=old"));
    const QByteArray container = build_container({{"a.ini", "12345"}}, 20000);
    const QByteArray good = CodedSkin().with_frame().file();
    const auto with_bitmap = [](const std::function<QByteArray(QByteArray)>& spoil) {
        CodedSkin spoilt = CodedSkin().with_frame();
        spoilt.bitmaps[0].bytes = spoil(spoilt.bitmaps[0].bytes);
        return spoilt.file();
    };
    const std::pair<const char*, QByteArray> damaged[] = {
        {"empty", ""},
        {"huge length", with_integer(good, 0, 2'000'000'000)},
        {"negative length", with_integer(good, 0, -1)},
        {"cut", good.first(good.size() / 2)},
        {"names past the end", compress_container(with_integer(container, 4, 1000))},
        {"size past the data", compress_container(with_integer(container, 23, 6))},
        {"negative size", compress_container(with_integer(container, 23, -1))},
        {"too many entries", compress_container(build_container(std::vector<SkinEntry>(1002, {"a", ""}), 20000))},
        {"no bitmap", with_bitmap([](QByteArray) { return "text"; })},
        {"huge bitmap", with_bitmap([](QByteArray bytes) { return with_integer(bytes, 18, 30000); })},
        {"pixels past the end", with_bitmap([](QByteArray bytes) { return with_integer(bytes, 10, 100'000); })},
        {"pixels inside the header", with_bitmap([](QByteArray bytes) { return with_integer(bytes, 10, 20); })},
        {"header past the end", with_bitmap([](QByteArray bytes) { return with_integer(bytes, 14, 100'000); })},
        {"unknown header", with_bitmap([](QByteArray bytes) { return with_integer(bytes, 14, 41); })},
        {"no width", with_bitmap([](QByteArray bytes) { return with_integer(bytes, 18, 0); })},
        {"negative width", with_bitmap([](QByteArray bytes) { return with_integer(bytes, 18, -9); })},
        {"more rows than pixels", with_bitmap([](QByteArray bytes) { return with_integer(bytes, 22, -200); })},
        {"seven bits a pixel", with_bitmap([](QByteArray bytes) { return with_integer(bytes, 28, 7); })},
        {"colour table past the end",
         with_bitmap([](QByteArray bytes) { return with_integer(with_integer(bytes, 28, 8), 46, 1'000'000); })},
        {"unknown compression", with_bitmap([](QByteArray bytes) { return with_integer(bytes, 30, 9); })},
        {"cut pixels", with_bitmap([](QByteArray bytes) { return bytes.chopped(20); })},
        {"title higher than any window", CodedSkin().with_frame(2000).file()},
    };
    for (const auto& [what, file] : damaged) EXPECT_EQ(error_of([&] { load(file); }), "皮肤文件已损坏") << what;
    for (const QByteArray& older : {build_container({}, 10000), QByteArray()}) {
        EXPECT_EQ(error_of([&] { load(compress_container(older)); }),
                  "This is Older Skin File\rPlease update to new version !");
    }
    data.SetSkinFile(folder.filePath("missing.skn"));

    take_off();
    change([&] { data.SetActive(true); });
    EXPECT_EQ(data.skin()->SkinName, "old");
}

TEST(SkinIni, FirstOccurrencesCountAndBadValuesGiveTheDefault) {
    const TQuickIni ini(QByteArray("[One]\r\n Image = a=b \n;[Two]\nempty=\nempty=5\rhex=0x1F\ndollar=$1F\nbare=1F\n"
                                   "minus=-3\n[ Two ]\nkey=1\n[ONE]\nlate=1\n") +
                        '\0' + "[Three]");
    EXPECT_EQ(ini.ReadSections(), QStringList({"One", "Two", "ONE"}));
    EXPECT_EQ(ini.ReadString("ONE", "IMAGE"), "a=b");
    EXPECT_EQ(ini.ReadInteger("Two", "key", 9), 9);
    const std::pair<const char*, int> numbers[] = {{"empty", 9},  {"hex", 31}, {"dollar", 31}, {"bare", 9},
                                                   {"minus", -3}, {"key", 9},  {"late", 9}};
    for (const auto& [key, value] : numbers) EXPECT_EQ(ini.ReadInteger("one", key, 9), value) << key;
}

TEST(SkinStore, ListsFilesInOrderUnderUniqueNames) {
    const QTemporaryDir folder;
    for (const char* name : {"b.skn", "a.skn", "c.txt"}) write_bytes(folder.filePath(name), name);
    TSkinStore store(folder.path());
    ASSERT_EQ(store.count(), 2);
    EXPECT_EQ(store.DataStream(1), "b.skn");
    store.SetName(0, "SkinItem0");
    EXPECT_EQ(error_of([&] { store.SetName(1, "SkinItem0"); }), "The name SkinItem0 is already used.");
    EXPECT_EQ(store.Name(1), "SkinItem1");
}

TEST(SkinColours, AreParsedAndMixed) {
    const std::pair<const char*, QColor> texts[] = {
        {"255,0,255", {255, 0, 255}}, {"1 2", {1, 0, 0}}, {"255", {0, 0, 0}}, {"(257 2 3) 4 5", {1, 2, 3}}};
    for (const auto& [text, colour] : texts) EXPECT_EQ(parse_skin_colour(text), colour) << text;

    EXPECT_EQ(blend_colours(Qt::black, Qt::white, 50), QColor(128, 128, 128));
    EXPECT_EQ(blend_colours(Qt::black, Qt::white, 150), QColor(217, 217, 217));
    EXPECT_EQ(colour_saturation({100, 50, 50}), 200);
    EXPECT_EQ(colour_saturation({200, 100, 100}), 128);
    EXPECT_THAT(get_colour_ramp(3, Qt::black, Qt::red), testing::ElementsAre(Qt::black, QColor(128, 0, 0), Qt::red));
}

TEST(SkinPictures, KeepTheirMarginsAndStretchOrTileTheMiddle) {
    CodedSkin coded;
    const QImage stripes = coded.lines("[Tabs]").strip("Image", "s", {1, 2}, 8).parsed().Tabs.Image;
    const auto row = [&](int width, const Slicing& slicing) {
        const QImage built = build_skin_frame({width, 2}, stripes, {2, 2}, slicing);
        QString cells;
        for (int x = 0; x < width; ++x) cells += coded.cell_at(built, {x, 1}).back();
        return cells;
    };
    EXPECT_EQ(row(8, {{1, 0, 1, 0}}), "56667778");
    EXPECT_EQ(row(7, {{1, 0, 1, 0}, Middle::tiled}), "5676768");
    EXPECT_EQ(row(8, {{5, 0, 5, 0}}), "55667788");

    EXPECT_EQ(coded.cell_at(rotate_bitmap_ccw(stripes), {0, 7}), "s 1");
    EXPECT_EQ(coded.cell_at(rotate_bitmap_cw(stripes), {0, 7}), "s 8");
    EXPECT_TRUE(region_from_bitmap(blank_like(stripes, {4, 4}), {}).isEmpty());
}

TEST(SkinReading, FollowsTheRulesForMissingKeys) {
    CodedSkin coded;
    coded.lines("[Personality];ActiveTextR=255;ActiveTextG=0;InActiveTextR=1;InActiveTextG=2;InActiveTextB=259");
    coded.lines("[Colours];ButtonFace=1 2 3;[Colour0];color=4 5 6;[Button0];Action=-1");
    coded.lines("[Button1];Action=-1;Visibility=0").strip("ButtonImage", "ornament", {20, 20}, 3);
    coded.lines("[Button2];Action=1;Visibility=2;Xcoord=40").strip("ButtonImage", "short", {20, 20}, 3);
    coded.lines("[Button3];Action=4").strip("ButtonImage", "long", {20, 20}, 8);
    coded.lines("[Buttons]").strip("CheckButton", "check", {13, 13}, 12).strip("RadioButton", "radio", {16, 16}, 2);
    coded.lines("[Tab.Pane];LeftWidth=10;TopHeight=2;Image=c:\\skins\\CHECK.bmp;[MenuItem];Image=check.BMP");
    const Skin skin = coded.parsed();

    EXPECT_FALSE(skin.Title.ActiveTextColour.isValid());
    EXPECT_EQ(skin.Title.InactiveTextColour, QColor(1, 2, 3));
    EXPECT_EQ(skin.Colours.Menubar, QColor(1, 2, 3));
    EXPECT_EQ(skin.Colours.BaseColour, QColor(1, 2, 3));
    EXPECT_THAT(skin.ColourSections, testing::ElementsAre(QColor(4, 5, 6)));
    std::vector<std::tuple<int, int, int>> buttons;
    for (const auto& button : skin.SysButtons) buttons.emplace_back(button.Frame, button.Visibility1, button.XCoord);
    EXPECT_EQ(buttons, (decltype(buttons){{6, -1, 0}, {3, 0, 40}, {6, 0, 40}}));
    EXPECT_EQ(std::pair(skin.Buttons.CheckFrame, skin.Buttons.RadioFrame), std::pair(12, 4));
    EXPECT_EQ(skin.TabPane.Margins, QMargins(4, 2, 0, 0));
    EXPECT_TRUE(skin.TabPane && skin.Track);
    EXPECT_FALSE(skin.MenuItem);
}

TEST(SkinReading, ComposesTheComboBox) {
    CodedSkin coded;
    coded.lines("[SunkEdge]")
        .strip("Image", "edge", {9, 9}, 4)
        .lines("[ComboButton]")
        .strip("Image", "drop", {9, 9}, 4);
    const Skin skin = coded.parsed();
    ASSERT_EQ(skin.ComboButton.Image.size(), QSize(200, 21));
    ASSERT_EQ(skin.ComboArrow.Image.size(), QSize(68, 17));
    EXPECT_EQ(coded.cell_at(skin.ComboButton.Image, {51, 10}), "edge 2");
    EXPECT_EQ(coded.cell_at(skin.ComboButton.Image, {60, 10}), "#ff00ff");
    EXPECT_EQ(coded.cell_at(skin.ComboArrow.Image, {34, 0}), "drop 3");
}

}  // namespace
}  // namespace lumora::skin
