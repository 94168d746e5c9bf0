#pragma once

#include <QStringList>

#include "app/main_window.h"
#include "app/workspace.h"

namespace lumora::app {

/// One run of the program on a program folder: its data and its main window.
class Program : public QObject {
public:
    /// Loads the data and builds the windows; throws when it cannot.
    explicit Program(const QString& folder);

    /// Shows the main window, then what went wrong while loading. False when the program must end at once.
    bool start();

    Workspace& workspace() { return workspace_; }
    Tf_main& window() { return f_main; }

private:
    ProgramFolder& watched_folder();
    void finish_interrupted_work();
    /// Whether files can be saved in the program folder.
    void check_folder();
    void show_problems();

    ProgramFolder folder_;
    QStringList problems_;
    bool started_ = false;
    Workspace workspace_{watched_folder()};
    SkinChooser skins_{workspace_.core};
    Tf_main f_main{workspace_, skins_};
};

}  // namespace lumora::app
