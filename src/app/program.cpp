#include "app/program.h"

#include "maintenance/file_set.h"
#include "maintenance/update.h"
#include "platform/error.h"
#include "platform/export_folder.h"
#include "platform/files.h"
#include "platform/save_file.h"
#include "platform/ui/boxes.h"

namespace lumora::app {

Program::Program(const QString& folder) : folder_(folder) {}

/// Problems are collected and shown later in one box, not in the middle of the loading that meets them.
/// What a kill interrupted is finished or undone before anything is read.
ProgramFolder& Program::watched_folder() {
    connect(&folder_, &ProgramFolder::problem, this, &Program::add_problem);
    finish_interrupted_work();
    remove_exports_of_earlier_days();
    return folder_;
}

/// A kill or a power cut may leave a workspace load or an update half done and the temporary files of saves behind.
void Program::finish_interrupted_work() {
    try {
        maintenance::finish_folder_replacement(folder_.path("save"));
    } catch (const Error& error) {
        problems_ << error.message();
    }
    try {
        maintenance::finish_interrupted_update(folder_.path());
    } catch (const Error& error) {
        problems_ << error.message();
        return;  // the files that the update wrote beside their places wait for a start that can put them there
    }
    remove_cut_saves(folder_.path());
    // A shipped folder that the user moved elsewhere and linked back is still the program's, and its saves with it.
    for (const QString& moved : maintenance::moved_shipped_folders(folder_.path())) remove_cut_saves(moved);
}

bool Program::start() {
    const bool goes_on = f_main.start();
    gathered_.reset();
    if (!goes_on) return false;
    started_ = true;
    check_folder();
    show_problems();
    return true;
}

/// Said at the start, before the user makes changes that the close could not save.
void Program::check_folder() {
    QString said;
    for (const char* name : {"save", "database"}) {
        const QString folder = folder_.path(name);
        const QString why = why_nothing_can_be_saved_in(folder);
        if (why.isEmpty()) continue;
        problems_.removeIf([&](const QString& problem) { return tells_of_unsaved_file_in(problem, folder); });
        if (said.isEmpty()) {
            said = QString("无法在程序文件夹的 %1 中保存文件（%2），本次所做的更改将无法保存。").arg(name, why);
        }
    }
    if (!said.isEmpty()) problems_ << said;
}

void Program::add_problem(const QString& message) {
    problems_ << message;
    if (started_) QTimer::singleShot(0, this, &Program::show_problems);
}

void Program::show_problems() {
    if (!problems_.isEmpty()) show_error(&f_main, std::exchange(problems_, {}).join('\n'));
}

}  // namespace lumora::app
