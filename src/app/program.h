#pragma once

#include <QStringList>
#include <optional>

#include "app/main_window.h"
#include "app/workspace.h"
#include "platform/files.h"
#include "platform/ui/guard.h"

namespace lumora::app {

/// One run of the program on a program folder: its data and its main window.
class Program : public QObject {
public:
    /// Loads the data and builds the windows; throws when it cannot.
    explicit Program(const QString& folder);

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
