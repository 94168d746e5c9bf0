#include "platform/ui/boxes.h"

#include <QDeadlineTimer>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QProcess>
#include <QTest>

#include "platform/files.h"
#include "support/desktop.h"
#include "support/window_test.h"

namespace lumora {
namespace {

class SaveDialog : public WindowTest {
protected:
    /// The name that comes of typing `typed` under a filter; empty when nothing is to be saved.
    QString saved_name(const QString& typed, int filter) {
        user.otherwise = [&](QDialog& dialog) {
            auto& chooser = dynamic_cast<QFileDialog&>(dialog);
            chooser.selectNameFilter(chooser.nameFilters().at(filter));
            find<QLineEdit>(chooser, "fileNameEdit").setText(path(typed));
            dialog.accept();
        };
        const FileRequest request{.filter = "条件(*.chs)|*.chs| 记事本(*.txt)|*.txt|全部(*.*)|*.*",
                                  .extension = ".chs"};
        return QFileInfo(choose_file_to_save(nullptr, request).value_or("")).fileName();
    }
};

TEST_F(SaveDialog, AppendsTheExtensionOfTheChosenFilter) {
    EXPECT_EQ(saved_name("a", 0), "a.chs");
    EXPECT_EQ(saved_name("a", 1), "a.txt");
    EXPECT_EQ(saved_name("a.txt", 1), "a.txt");
    EXPECT_EQ(saved_name("a", 2), "a.chs");
}

TEST_F(SaveDialog, AsksBeforeReplacingTheFileWithThatExtension) {
    write_text(path("a.txt"), "");
    user.will_answer(Answer::no);
    EXPECT_EQ(saved_name("a", 1), "");
    user.will_answer(Answer::yes);
    EXPECT_EQ(saved_name("a", 1), "a.txt");
    EXPECT_THAT(user.take_messages(), testing::Each("文件 a.txt 已存在，是否替换？"));
}

using DesktopMessageBox = WindowTest;

TEST_F(DesktopMessageBox, BoxesAndFileDialogsOpenInTheMiddleOfTheirOwner) {
    QWidget owner;
    ASSERT_TRUE(show_skinned_owner(owner));
    const auto expect_centred = [&](const std::function<void()>& open) {
        QRect shown;
        user.otherwise = [&](QDialog& dialog) {
            shown = dialog.frameGeometry();
            dialog.reject();
        };
        open();
        EXPECT_NEAR(shown.center().x(), owner.geometry().center().x(), 1);
        EXPECT_NEAR(shown.center().y(), owner.geometry().center().y(), 1);
    };
    expect_centred([&] { ask_yes_no(&owner, "短"); });
    expect_centred([&] { ask_yes_no(&owner, QString("一段长一些的文字。\n").repeated(12)); });
    expect_centred([&] { choose_file_to_open(&owner, {.title = "打开"}); });
    user.take_messages();
}

/// Whether the X server gives the keyboard to the window within a while, asked without letting this program handle
/// any event in between.
bool has_keyboard_unattended(const QWidget& window) {
    for (const QDeadlineTimer deadline(30'000); !deadline.hasExpired();) {
        QProcess xdotool;
        xdotool.start("xdotool", {"getwindowfocus"});
        xdotool.waitForFinished();
        if (xdotool.readAllStandardOutput().trimmed() == QByteArray::number(window.winId())) return true;
    }
    return false;
}

TEST_F(DesktopMessageBox, KeysTypedAsAFileDialogClosesReachTheWindowBelow) {
    write_text(path("in.txt"), "");
    QWidget owner;
    auto& field = *new QLineEdit(&owner);
    ASSERT_TRUE(show_skinned_owner(owner));
    bool list_closed = false;
    user.otherwise = [&](QDialog& dialog) {
        ASSERT_TRUE(QTest::qWaitFor([&] { return find<QLineEdit>(dialog, "fileNameEdit").hasFocus(); }));
        for (const char key : std::string("in.txt")) QTest::keyClick(dialog.windowHandle(), key);
        // The list of names that begin so opens once the dialog has read the folder.
        ASSERT_TRUE(QTest::qWaitFor([] { return QApplication::activePopupWidget() != nullptr; }));
        QTest::keyClick(dialog.windowHandle(), Qt::Key_Return);
        ASSERT_FALSE(dialog.isVisible());
        list_closed = QApplication::activePopupWidget() == nullptr;
        // Keys typed while the program has not yet come back from the dialog wait in the X server for the window
        // that has the keyboard.
        ASSERT_TRUE(has_keyboard_unattended(owner));
        ASSERT_EQ(QProcess::execute("xdotool", {"type", "xy"}), 0);
    };
    EXPECT_EQ(choose_file_to_open(&owner, {.folder = path("")}), path("in.txt"));
    EXPECT_TRUE(list_closed);
    ASSERT_TRUE(handle_sent_input());
    EXPECT_EQ(field.text(), QString("xy"));
}

}  // namespace
}  // namespace lumora
