#include "app/program.h"

#include "killfix/scheme_store.h"
#include "maintenance/file_set.h"
#include "maintenance/shipped_files.h"
#include "maintenance/update.h"
#include "platform/error.h"
#include "platform/export_folder.h"
#include "platform/files.h"
#include "platform/save_file.h"
#include "platform/ui/boxes.h"

namespace lumora::app {
namespace {

/// The folders that stay the program's wherever the user moves them: those that it ships, and those that it makes for
/// its files.
QStringList own_folders() {
    QStringList folders = maintenance::shipped_folders();
    for (const char* made : {killfix::scheme_folder, maintenance::update_folder}) {
        if (!folders.contains(made)) folders << made;
    }
    return folders;
}

}  // namespace

Program::Program(const QString& folder) : folder_(folder, own_folders()) {}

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
        maintenance::finish_folder_replacement(folder_.path("save"), folder_.own_folders_in("save"));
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
    // A folder of its own that the user moved elsewhere and linked back is still the program's, and its saves with it.
    for (const QString& moved : folder_.moved_own_folders()) remove_cut_saves(moved);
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
    const QStringList checked{"save", "database"};
    problems_ = folder_.with_unusable_folders_named(problems_, checked);
    QString unsaved;
    for (const QString& name : checked) {
        if (!folder_.why_unusable(name).isEmpty()) continue;  // named already
        const QString folder = folder_.path(name), why = why_nothing_can_be_saved_in(folder);
        if (why.isEmpty()) continue;
        problems_.removeIf([&](const QString& problem) { return tells_of_unsaved_file_in(problem, folder); });
        if (unsaved.isEmpty()) {
            unsaved = QString("无法在程序文件夹的 %1 中保存文件（%2），本次所做的更改将无法保存。").arg(name, why);
        }
    }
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
