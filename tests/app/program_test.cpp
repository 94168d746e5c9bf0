#include "app/program_test.h"

#include <unistd.h>

#include <QApplication>
#include <QThreadPool>

namespace lumora::app {

pid_t fork_alone() {
    QThreadPool::globalInstance()->waitForDone();
    return fork();
}

void ProgramTest::launch() {
    program.reset();
    program = std::make_unique<Program>(path(""));
    ASSERT_TRUE(program->start());
    QApplication::processEvents();
}

void ProgramTest::quit() {
    user.will_answer(Answer::yes);
    EXPECT_TRUE(window().close());
    EXPECT_THAT(user.take_messages(), testing::ElementsAre("是否退出本软件？"));
    program.reset();
}

void ProgramTest::relaunch() {
    quit();
    launch();
}

void ProgramTest::through(const QString& item, const QString& dialog, std::function<void(QDialog&)> work) {
    user.in_dialog(dialog, std::move(work));
    click_hidden(window(), item);
}

}  // namespace lumora::app
