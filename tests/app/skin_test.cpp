#include <QApplication>
#include <QTest>

#include "app/program_test.h"
#include "platform/files.h"
#include "skin/ui/form_skinner.h"

namespace lumora::app {
namespace {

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

TEST_F(SkinChoiceTest, ADamagedSkinIsReportedAndOthersStillLoad) {
    write_bytes(path("skins/00.skn"), "ab");
    launch();
    EXPECT_THAT(user.take_messages(), testing::ElementsAre("皮肤文件已损坏"));
    EXPECT_FALSE(is_skinned());

    change_look([&] { click(window(), "n_changeskin"); });
    user.will_choose_file(path("skins/07.skn"));
    change_look([&] { click_hidden(window(), "n_loadskin"); });
    EXPECT_EQ(core().datainfo.i_skin_index, 1);
}

}  // namespace
}  // namespace lumora::app
