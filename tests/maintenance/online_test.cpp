#include <QApplication>
#include <QDir>
#include <QTest>
#include <span>

#include "maintenance/ui/update_dialog.h"
#include "platform/code_page.h"
#include "platform/files.h"
#include "platform/http.h"
#include "support/web_server.h"
#include "support/window_test.h"

namespace lumora::maintenance {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr const char* notice_path = "/cpdata/11x5.txt";

class Online : public WindowTest {
protected:
    Online() {
        start(SampleGame::happy_ten, 1);
        core().procinfo.program_version = 1.3;
    }

    Tf_updatefile& offer(const QString& update_list) {
        dialog = std::make_unique<Tf_updatefile>(core(), Notice{update_list, "http://" + server.host() + "/files/"},
                                                 nullptr);
        dialog->show();
        return *dialog;
    }

    WebServer server;
    std::unique_ptr<Tf_updatefile> dialog;
};

TEST_F(Online, TheNoticeIsReadFromItsSections) {
    server.serve(notice_path,
                 encode_936(QString("22info1:{{{别家|||x}}}:22info1\n21info2:" + QString("{{{a|||b}}}").repeated(60) +
                                    ":21info2 dlfrom: https://a/ :dlfrom\n"
                                    "21info1:{{{一|||http://1}}}-{{{二|||}}}{{{三|||http://3:21info1")));
    const auto notice = fetch_online_info(server.host(), 60000);
    ASSERT_TRUE(notice);
    EXPECT_EQ(notice->info1_notices, (tnoticeinfo{{"一", "http://1"}, {"二", ""}, {"三", ""}}));
    EXPECT_EQ(notice->info2_notices.size(), 50);
    EXPECT_EQ(notice->download_address, "https://a/");
    EXPECT_EQ(notice->update_list, "");
}

TEST_F(Online, SlowAndBrokenAnswersGiveNoNotice) {
    for (const char* answer :
         {"", "nonsense", "HTTP/1.1 500 Oops\r\nContent-Length: 0\r\n\r\n",
          "HTTP/1.1 200 OK\r\nContent-Length: 99\r\n\r\ncut",
          "HTTP/1.1 302 Found\r\nLocation: http://example.invalid/\r\nContent-Length: 0\r\n\r\n"}) {
        server.serve_raw(notice_path, answer);
        EXPECT_FALSE(fetch_online_info(server.host(), 300)) << answer;
    }
    server.serve(notice_path, QByteArray(2 << 20, 'x'));
    EXPECT_FALSE(fetch_online_info(server.host(), 60000));
}

TEST_F(Online, OnlyThisMachineIsAskedInPlainHttp) {
    EXPECT_EQ(trusted_address("example.invalid:8443", "/a").toString(), "https://example.invalid:8443/a");
    EXPECT_TRUE(error_of([] { http_get({QUrl("http://example.invalid/a")}); }).startsWith("不安全的网址"));
    EXPECT_TRUE(error_of([] { http_get({QUrl("file:///a")}); }).startsWith("不安全的网址"));
}

TEST_F(Online, AnUpdateInstallsTheNewerFilesAndAsksBeforeOpening) {
    EXPECT_FALSE(update_available("a,a,1.3,r|b,b,abc,r|c", 1.3));
    server.serve("/files/program", "new program");
    server.serve("/files/data", "new data");
    Tf_updatefile& window = offer("old,old,1.2,r|program,lumora,1.5,r\n\"data,pic\\my picture.png,1.4,n\"");
    click(window, "btn_next");
    EXPECT_THAT(server.requests, ElementsAre("/files/program", "/files/data"));
    EXPECT_EQ(text_of(window, "btn_next"), "打开文件");
    screenshot(window, "update");

    user.will_answer(Answer::yes);
    click(window, "btn_next");
    EXPECT_THAT(user.take_messages(), ElementsAre("即将退出软件。待退出软件后，用户可使用新下载的文件进行安装。",
                                                  "是否打开下载的文件 lumora？"));
    EXPECT_THAT(user.take_opened(), ElementsAre(QUrl::fromLocalFile(path("lumora"))));
    EXPECT_EQ(read_bytes(path("lumora")), "new program");
    EXPECT_EQ(read_bytes(path("pic/my picture.png")), "new data");
    EXPECT_EQ(load_procinfo(folder).program_version, 1.5);
    EXPECT_FALSE(QFile::exists(path("updt")));
    EXPECT_EQ(window.result(), QDialog::Accepted);
}

// An update brings files under names that are new to the program folder, and opens the installer where it landed.
TEST_F(Online, AnUpdateAddsNewFilesAndOpensTheInstaller) {
    const std::pair<QString, QString> files[] = {
        {"lumora_setup_1.6.run", "lumora_setup_1.6.run"},
        {"help.htm", "help.htm"},
        {"help2.htm", "help2.htm"},
        {"pic\\x.jpg", "pic/x.jpg"},
        {"database\\vidoz.so", "database/vidoz.so"},
        {"readme.txt", "readme.txt"},
    };
    QStringList entries{"setup,lumora_setup_1.6.run,2,r"};
    server.serve("/files/setup", "installer");
    for (const auto& [local, below] : std::span(files).subspan(1)) {
        entries << QString("%1,%2,2,n").arg(QFileInfo(below).fileName(), local);
        server.serve("/files/" + QFileInfo(below).fileName(), below.toUtf8());
    }
    Tf_updatefile& window = offer(entries.join('|'));
    click(window, "btn_next");
    EXPECT_THAT(user.take_messages(), IsEmpty());
    ASSERT_EQ(text_of(window, "btn_next"), "打开文件");
    user.will_answer(Answer::yes);
    click(window, "btn_next");
    EXPECT_THAT(user.take_messages(), ElementsAre("即将退出软件。待退出软件后，用户可使用新下载的文件进行安装。",
                                                  "是否打开下载的文件 lumora_setup_1.6.run？"));
    EXPECT_THAT(user.take_opened(), ElementsAre(QUrl::fromLocalFile(path("lumora_setup_1.6.run"))));
    EXPECT_EQ(read_bytes(path("lumora_setup_1.6.run")), "installer");
    for (const auto& [local, below] : std::span(files).subspan(1)) EXPECT_EQ(read_bytes(path(below)), below.toUtf8());
    EXPECT_EQ(load_procinfo(folder).program_version, 2);
}

// The keyboard is on the button that goes on, which shows it as the one that Return presses: at the opening on
// 开始下载, after the download on 打开文件. Each key works both steps through the dialog's window, as a user's key
// reaches whatever has the keyboard.
TEST_F(Online, TheKeyboardIsOnTheButtonThatGoesOnAndItsKeyDownloadsAndInstalls) {
    server.serve("/files/data", "new data");
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Space}) {
        SCOPED_TRACE(QKeySequence(key).toString().toStdString());
        const double version = core().procinfo.program_version + 1;
        Tf_updatefile& window = offer(QString("data,pic\\a.png,%1,n").arg(version));
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        const auto& next = find<QPushButton>(window, "btn_next");
        const auto keyboard_on_next = [&] {
            EXPECT_EQ(QApplication::focusWidget(), &next);
            EXPECT_TRUE(next.isDefault());
        };
        keyboard_on_next();
        QTest::keyClick(window.windowHandle(), key);
        EXPECT_THAT(user.take_messages(), IsEmpty());
        ASSERT_EQ(next.text(), "打开文件");
        keyboard_on_next();
        QTest::keyClick(window.windowHandle(), key);
        EXPECT_THAT(user.take_messages(), ElementsAre("即将退出软件。待退出软件后，用户可使用新下载的文件进行安装。"));
        EXPECT_EQ(window.result(), QDialog::Accepted);
        EXPECT_EQ(read_bytes(path("pic/a.png")), "new data");
        EXPECT_EQ(load_procinfo(folder).program_version, version);
        QFile::remove(path("pic/a.png"));
    }
}

TEST_F(Online, AFailedUpdateLeavesTheOldVersion) {
    server.serve("/files/a", "new");
    write_bytes(path("help.htm"), "old");
    write_bytes(path("sound"), "a file where the folder belongs");
    const std::pair<QString, QString> cases[] = {
        {"missing,pic\\a.bmp,2,n", "网络出错!"},   {"a,..\\b,2,n", "不允许的文件名"},
        {"../a,pic\\a.bmp,2,n", "不允许的文件名"}, {"a,pic\\a.bmp,2", "更新列表有误"},
        {"a,sound\\a.wav,2,n", "无法保存文件"},    {"a,save\\datainfo.ini,2,n", "不允许的文件名"},
    };
    for (const auto& [entry, reason] : cases) {
        Tf_updatefile& window = offer("a,help.htm,2,n|" + entry);
        while (find<QPushButton>(window, "btn_next").isEnabled()) click(window, "btn_next");
        EXPECT_TRUE(user.take_messages().join("").startsWith(reason)) << entry.toStdString();
        click(window, "btn_cancel");
        EXPECT_FALSE(QFile::exists(path("updt")));
        EXPECT_EQ(read_bytes(path("help.htm")), "old");
        EXPECT_EQ(load_procinfo(folder).program_version, 1.0);
    }
}

}  // namespace
}  // namespace lumora::maintenance
