#pragma once

#include <QStringList>
#include <functional>
#include <optional>

#include "app/main_window.h"
#include "app/workspace.h"
#include "platform/error.h"
#include "platform/files.h"
#include "platform/run_lock.h"
#include "platform/ui/guard.h"

namespace lumora::app {

/// What a start throws where another run holds its folder, or where the user chose not to start beside a run that
/// another computer may still be making. The start has changed nothing.
class AlreadyRunning : public Error {
public:
    /// `window_process`: the run whose window this desktop can bring to the front; 0 for none. An empty message says
    /// nothing more.
    AlreadyRunning(const QString& message, qint64 window_process) : Error(message), window_process_(window_process) {}

    /// Brings the window of the other run to the front where this desktop can, and shows the message.
    void tell() const;

private:
    qint64 window_process_;
};

/// One run of the program on a program folder: its data and its main window. Only one at a time runs on a folder, and
/// on the folders that it keeps its data in where they lie elsewhere.
class Program : public QObject {
public:
    /// Loads the data and builds the windows; throws when it cannot, and `AlreadyRunning` where another run holds the
    /// folder. `loading` is called once the folder is this run's, before anything of it is read or changed.
    explicit Program(const QString& folder, const std::function<void()>& loading = {});

    /// Shows the main window, then in one box all that went wrong since the program began to load, and whether its
    /// folder takes files. False when the program must end at once.
    bool start();

    Workspace& workspace() { return workspace_; }
    Tf_main& window() { return f_main; }

private:
    ProgramFolder& watched_folder();
    void finish_interrupted_work();
    /// Whether files can be saved in the program folder. Where they cannot, the files that the loading could not write
    /// there are not named one by one.
    void check_folder();
    void show_problems();
    /// Shown with the others, once the program has started and the current event is over.
    void add_problem(const QString& message);

    ProgramFolder folder_;
    /// Taken before anything touches the folder, and let go after the last save.
    RunLock lock_;
    QStringList problems_;
    bool started_ = false;
    /// Until the main window is up, what the building of a window throws joins the problems instead of opening a box.
    std::optional<GatheredErrors> gathered_{std::in_place, [this](const QString& message) { problems_ << message; }};
    /// What a read of any file took out of its text, so that it could be saved again.
    UnstorableTextNotices unstorable_text_{[this](const QString& message) { add_problem(message); }};
    Workspace workspace_{watched_folder()};
    SkinChooser skins_{workspace_.core};
    Tf_main f_main{workspace_, skins_};
};

}  // namespace lumora::app
