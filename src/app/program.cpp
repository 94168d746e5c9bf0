#include "app/program.h"

#include "maintenance/file_set.h"
#include "maintenance/shipped_files.h"
#include "maintenance/update.h"
#include "platform/error.h"
#include "platform/export_folder.h"
#include "platform/files.h"
#include "platform/save_file.h"
#include "platform/ui/boxes.h"

namespace lumora::app {

Program::Program(const QString& folder) : folder_(folder, maintenance::shipped_folders()) {}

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
        // A journal that cannot be looked for, as on a disk that is not there, may name the files that the clean-up
        // below removes, as one that cannot be finished does.
        if (!maintenance::finish_interrupted_update(folder_)) return;
    } catch (const Error& error) {
        problems_ << error.message();
        return;  // the files that the update wrote beside their places wait for a start that can put them there
    }
    remove_cut_saves(folder_.path());
    // A shipped folder that the user moved elsewhere and linked back is still the program's, and its saves with it.
    for (const QString& moved : folder_.moved_shipped_folders()) remove_cut_saves(moved);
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

/// Said at the start, before the user makes changes that the close could not save. A folder linked to where it cannot
/// be used is named with where it leads, once, in place of the files that could not be saved in it, and before what
/// follows from it, such as files that are missing.
void Program::check_folder() {
    QStringList unusable;
    QString unsaved;
    for (const char* name : {"save", "database"}) {
        const QString folder = folder_.path(name), why_unusable = folder_.why_unusable(name);
        const QString why = why_unusable.isEmpty() ? why_nothing_can_be_saved_in(folder) : QString();
        if (why_unusable.isEmpty() && why.isEmpty()) continue;
        problems_.removeIf([&](const QString& problem) { return tells_of_unsaved_file_in(problem, folder); });
        if (!why_unusable.isEmpty()) {
            unusable << why_unusable;
        } else if (unsaved.isEmpty()) {
            unsaved = QString("无法在程序文件夹的 %1 中保存文件（%2），本次所做的更改将无法保存。").arg(name, why);
        }
    }
    problems_ = unusable + problems_;
    if (!unsaved.isEmpty()) problems_ << unsaved;
}

void Program::add_problem(const QString& message) {
    problems_ << message;
    if (started_) QTimer::singleShot(0, this, &Program::show_problems);
}

void Program::show_problems() {
    if (!problems_.isEmpty()) show_error(&f_main, std::exchange(problems_, {}).join('\n'));
}

}  // namespace lumora::app
