#include "platform/ui/opener.h"

#include <signal.h>

#include <QDir>
#include <QProcess>
#include <QTest>

#include "platform/export_folder.h"
#include "platform/files.h"
#include "platform/ui/spreadsheet.h"
#include "support/window_test.h"

namespace lumora {
namespace {

/// The desktop's opener is a script of the test's own; files handed to it are kept in the test's folders.
class Opener : public WindowTest {
protected:
    Opener() {
        qputenv("PATH", (stand_in_.path() + ':' + search_path_).toUtf8());
        qputenv("TMPDIR", stand_in_.path().toUtf8());
    }
    ~Opener() override {
        qputenv("PATH", search_path_);
        temporary_folder_.isNull() ? qunsetenv("TMPDIR") : qputenv("TMPDIR", temporary_folder_);
    }

    /// Has files opened by an opener that runs `script`.
    void install(const QString& script) {
        opener_owner = std::make_unique<QObject>(qApp);  // where the program keeps its own
        write_bytes(opener(), ("#!/bin/sh\n" + script + "\n").toUtf8());
        QFile::setPermissions(opener(), QFile::ReadOwner | QFile::ExeOwner);
        open_urls_quietly(opener_owner.get());
    }
    QString opener() const { return stand_in_.filePath("xdg-open"); }
    QString stand_in_file(const QString& name) const { return stand_in_.filePath(name); }

    /// Waits until the openers that were started have ended and said what they found.
    void let_openers_end() {
        EXPECT_TRUE(QTest::qWaitFor([&] { return opener_owner->findChildren<QProcess*>().isEmpty(); }));
        QCoreApplication::sendPostedEvents();
    }

    std::unique_ptr<QObject> opener_owner;

private:
    QTemporaryDir stand_in_;
    const QByteArray search_path_ = qgetenv("PATH");
    const QByteArray temporary_folder_ = qgetenv("TMPDIR");
};

const QString no_text_editor = "无法启动文本编辑器，内容已保存在 ";
const QString no_spreadsheet_program = "请确认是否安装了Microsoft Excel。";

TEST_F(Opener, TellsWhatTheCallerAsksOnceTheDesktopFindsNothingToOpenTheFileWith) {
    const struct {
        int status;
        bool nothing_opened;
    } cases[] = {{0, false}, {2, true}, {3, true}, {4, false}};  // 4: the program it started failed
    for (const auto& [status, nothing_opened] : cases) {
        install(QString("exit %1").arg(status));
        show_as_text_file(path("报表.txt"), {"1 2 3"});
        export_spreadsheet(nullptr, {{"期号"}});
        let_openers_end();
        if (nothing_opened) {
            EXPECT_THAT(user.take_messages(),
                        testing::UnorderedElementsAre(no_text_editor + path("报表.txt"), no_spreadsheet_program))
                << status;
        } else {
            EXPECT_EQ(user.take_messages(), QStringList()) << status;
        }
    }
}

TEST_F(Opener, ReportsAtOnceAnOpenerThatCannotStart) {
    install("exit 0");
    QFile::remove(opener());
    EXPECT_EQ(error_of([&] { show_as_text_file(path("报表.txt"), {"1 2 3"}); }), no_text_editor + path("报表.txt"));
    export_spreadsheet(nullptr, {{"期号"}});
    EXPECT_EQ(user.take_messages(), QStringList{no_spreadsheet_program});
    EXPECT_EQ(QDir(export_folder()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList())
        << "what nothing opened is not kept";
}

TEST_F(Opener, GoesOnOpeningWhenTheProgramEnds) {
    // An opener that takes a moment to start the program, then waits for it to close.
    const QString started = stand_in_file("started");
    install(QString(R"(sleep 0.3; sleep 60 & echo $! >"%1"; wait)").arg(started));
    show_as_text_file(path("报表.txt"), {"1 2 3"});
    opener_owner.reset();  // as the program ends

    ASSERT_TRUE(QTest::qWaitFor([&] { return QFile::exists(started) && !read_text(started).isEmpty(); }));
    const pid_t program = read_text(started).trimmed().toInt();
    QTest::qWait(100);
    EXPECT_EQ(kill(program, 0), 0) << "the program that the opener started was ended";
    kill(program, SIGKILL);
}

}  // namespace
}  // namespace lumora
