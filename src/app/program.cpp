#include "app/program.h"

#include <QDir>

#include "killfix/scheme_store.h"
#include "maintenance/file_set.h"
#include "maintenance/shipped_files.h"
#include "maintenance/update.h"
#include "platform/error.h"
#include "platform/export_folder.h"
#include "platform/files.h"
#include "platform/save_file.h"
#include "platform/ui/boxes.h"
#include "platform/ui/foreign_windows.h"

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

/// Who holds the lock, as far as its file says, and what the user can do.
QString refusal(const QString& here, const RunLock::Held& held, const QString& shown_place) {
    const RunHolder& holder = held.holder;
    const bool this_folder = holder.program_folder.isEmpty() ? held.folder == here : holder.program_folder == here;
    QString text = this_folder ? "Lumora 已在此程序文件夹中运行：" + shown_place
                   : holder.program_folder.isEmpty()
                       ? QString("Lumora 已在另一个程序文件夹中运行，它与此程序文件夹共用文件夹 %1，两者不能同时运行。")
                             .arg(shown_place)
                       : QString("Lumora 已在程序文件夹 %1 中运行，它与此程序文件夹共用文件夹 %2，两者不能同时运行。")
                             .arg(holder.program_folder, shown_place);
    if (holder.host.isEmpty() || holder.is_this_users()) return text + "\n请使用已打开的窗口。";
    if (holder.on_this_host()) return text + QString("\n运行它的是用户 %1。").arg(holder.user);
    return text + QString("\n运行它的是计算机“%1”上的用户 %2。").arg(holder.host, holder.user);
}

/// Takes the program folder, and the folders of its data where they lie elsewhere (save/, database/ and every folder of
/// its own that the user moved out), for this run, and then calls
/// `loading`. Where another run holds one, or the user does not want to start beside a run on another computer that
/// may still go on, throws and changes nothing.
RunLock taken_lock(const ProgramFolder& folder, const std::function<void()>& loading) {
    RunLock lock(QStringList{folder.path(), folder.path("save"), folder.path("database")} + folder.moved_own_folders());
    const QString here = followed_path(folder.path());
    // A folder as the user named it where it is the program folder.
    const auto shown = [&](const QString& place) { return place == here ? QDir::cleanPath(folder.path()) : place; };
    const auto refused = [&] {
        const RunLock::Held& held = *lock.held();
        return AlreadyRunning(refusal(here, held, shown(held.folder)),
                              held.holder.is_this_users() ? held.holder.process : 0);
    };
    if (lock.held()) throw refused();
    if (const auto left = lock.left_by_another_host()) {
        const QString question = QString(
                                     "文件夹 %1 中记录着 Lumora 正在计算机“%2”上运行（用户 %3），也可能它在那里未能"
                                     "正常关闭。\n若它仍在运行，两边的更改将相互覆盖。\n确定它已不在运行，仍要启动吗？")
                                     .arg(shown(left->folder), left->holder.host, left->holder.user);
        if (!ask_yes_no(nullptr, question, {}, Answer::no)) throw AlreadyRunning({}, 0);
    }
    if (!lock.claim(folder.path())) throw refused();
    if (loading) loading();
    return lock;
}

}  // namespace

void AlreadyRunning::tell() const {
    if (window_process_ > 0) {
        try {
            const ForeignWindows desktop;
            if (const auto window = desktop.window_of(window_process_)) desktop.activate(*window);
        } catch (const Error&) {
            // A desktop that lets no program bring up another's window: the message alone says it.
        }
    }
    if (!message().isEmpty()) show_message(nullptr, message());
}

Program::Program(const QString& folder, const std::function<void()>& loading)
    : folder_(folder, own_folders()), lock_(taken_lock(folder_, loading)) {}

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
        // A journal that cannot be looked for, as on a disk that is not there, may name the files that the clean-up
        // below removes, as one that cannot be finished does.
        if (!maintenance::finish_interrupted_update(folder_)) return;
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
