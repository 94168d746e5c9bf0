#include "app/program.h"

#include "platform/ui/boxes.h"

namespace lumora::app {

Program::Program(const QString& folder) : folder_(folder) {}

/// Problems are collected and shown later in one box, not in the middle of the loading that meets them.
ProgramFolder& Program::watched_folder() {
    connect(&folder_, &ProgramFolder::problem, this, [this](const QString& message) {
        problems_ << message;
        if (started_) QTimer::singleShot(0, this, &Program::show_problems);
    });
    return folder_;
}

bool Program::start() {
    if (!f_main.start()) return false;
    started_ = true;
    show_problems();
    return true;
}

void Program::show_problems() {
    if (!problems_.isEmpty()) show_error(&f_main, std::exchange(problems_, {}).join('\n'));
}

}  // namespace lumora::app
