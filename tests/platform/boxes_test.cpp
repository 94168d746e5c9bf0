#include "platform/ui/boxes.h"

#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QTest>

#include "platform/files.h"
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

}  // namespace
}  // namespace lumora
