#include <QApplication>
#include <QHeaderView>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QTest>
#include <QtEndian>

#include "app/program_test.h"
#include "platform/code_page.h"
#include "platform/files.h"
#include "skin/container.h"
#include "skin/packer.h"
#include "skin/ui/form_skinner.h"
#include "widgets/table.h"

namespace lumora::app {
namespace {

const QString damaged_skin_message = "皮肤 skins/00.skn：皮肤文件已损坏，已改用精简版皮肤。";

class SkinChoiceTest : public ProgramTest {
protected:
    void SetUp() override { install(SampleGame::happy_ten, 20); }

    bool is_skinned() { return skin::TFormSkinner::of(window()); }
    static QColor face() { return QApplication::palette().color(QPalette::Window); }

    void change_look(const std::function<void()>& work) {
        const QColor before = face();
        work();
        EXPECT_TRUE(QTest::qWaitFor([&] { return face() != before; }));
    }
};

TEST_F(SkinChoiceTest, TheChoiceSurvivesARestart) {
    const QColor plain = face();
    launch();
    EXPECT_TRUE(is_skinned());
    const QColor first = face();

    change_look([&] { click(window(), "n_changeskin"); });
    const QColor second = face();
    relaunch();
    EXPECT_EQ(face(), second);

    change_look([&] { click(window(), "n_forbiddenskin"); });
    relaunch();
    EXPECT_EQ(face(), plain);
    EXPECT_FALSE(is_skinned());

    change_look([&] {
        for (int step = 0; step < 41; ++step) click(window(), "n_changeskin");
    });
    EXPECT_EQ(core().datainfo.i_skin_index, 0);
    EXPECT_EQ(face(), first);
    EXPECT_TRUE(is_skinned());
}

TEST_F(SkinChoiceTest, ALoadedWorkspaceBringsItsSkin) {
    launch();
    const QColor saved = face();
    user.will_choose_file(path("mine.sst"));
    click(window(), "n_saveset");
    change_look([&] { click(window(), "n_forbiddenskin"); });

    user.will_choose_file(path("mine.sst"));
    change_look([&] { click(window(), "n_loadset"); });
    EXPECT_EQ(face(), saved);
}

// The chosen skin is damaged: the start names it once and falls back to the plain look, which the next start keeps.
TEST_F(SkinChoiceTest, ADamagedSkinIsReportedOnceAndOthersStillLoad) {
    write_bytes(path("skins/00.skn"), "ab");
    launch();
    EXPECT_THAT(user.take_messages(), testing::ElementsAre(damaged_skin_message));
    EXPECT_FALSE(is_skinned());
    EXPECT_EQ(core().datainfo.i_skin_index, -1);
    relaunch();
    EXPECT_THAT(user.take_messages(), testing::IsEmpty());
    EXPECT_FALSE(is_skinned());

    // Chosen again by hand, it is told again, and the next choice gets past it.
    click(window(), "n_changeskin");
    EXPECT_THAT(user.take_messages(), testing::ElementsAre("皮肤 skins/00.skn：皮肤文件已损坏"));
    change_look([&] { click(window(), "n_changeskin"); });
    user.will_choose_file(path("skins/07.skn"));
    change_look([&] { click_hidden(window(), "n_loadskin"); });
    EXPECT_EQ(core().datainfo.i_skin_index, 1);
}

TEST_F(SkinChoiceTest, MenusMemosAndGridsShowTheSkinsFacesWhereTheyShould) {
    launch();
    QMenuBar& bar = *window().menuBar();
    auto& data_menu = find<QMenu>(window(), "m_data");
    QTest::mouseClick(&bar, Qt::LeftButton, {}, bar.actionGeometry(data_menu.menuAction()).center());
    ASSERT_EQ(QApplication::activePopupWidget(), &data_menu);
    screenshot(data_menu, "skinned_menu");
    EXPECT_EQ(data_menu.activeAction(), &find<QAction>(window(), "n_cpstyle"));
    data_menu.close();

    click(window(), "n_pltjq");
    const auto windows = QApplication::topLevelWidgets();
    const auto counter = std::ranges::find(windows, "f_hmtj", &QObject::objectName);
    ASSERT_NE(counter, windows.end());
    screenshot(**counter, "skinned_memo");
    const QImage memo = find<QPlainTextEdit>(**counter, "m_numbers").grab().toImage();
    EXPECT_EQ(memo.pixelColor(1, memo.height() / 2), face());
    EXPECT_EQ(memo.pixelColor(memo.width() / 2, 1), face());
    (*counter)->close();

    through("n_gxsjq", "f_gxsjq", [&](QDialog& dialog) {
        screenshot(dialog, "skinned_grid");
        QHeaderView& heading = *find<TableView>(dialog, "sg_sjk").horizontalHeader();
        ASSERT_LT(heading.length(), heading.width() - 4);
        EXPECT_EQ(heading.grab().toImage().pixelColor(heading.width() - 3, heading.height() / 2), face());
        dialog.reject();
    });
}

TEST_F(SkinChoiceTest, ABitmapHeaderThatDisagreesWithItsDataIsRefusedWithoutAQtWarning) {
    const auto shipped = skin::TSkinReader::Load(read_bytes(path("skins/00.skn")));
    std::vector<skin::SkinEntry> entries{{"skin.ini", shipped.ExtractEntry("skin.ini")}};
    const QString bitmap = QRegularExpression(R"(\w+\.bmp)", QRegularExpression::CaseInsensitiveOption)
                               .match(decode_936(entries[0].bytes))
                               .captured();
    QByteArray damaged = shipped.ExtractEntry(bitmap);
    ASSERT_GT(damaged.size(), 14);
    qToLittleEndian<qint32>(damaged.size() + 1000, damaged.data() + 10);  // where the pixels start
    entries.push_back({bitmap, damaged});
    write_bytes(path("skins/00.skn"), skin::compress_container(skin::build_container(entries, 20000)));
    launch();
    EXPECT_THAT(user.take_messages(), testing::ElementsAre(damaged_skin_message));
    EXPECT_FALSE(is_skinned());
    relaunch();
    EXPECT_THAT(user.take_messages(), testing::IsEmpty());
}

}  // namespace
}  // namespace lumora::app
