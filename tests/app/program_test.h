#pragma once

#include <sys/types.h>

#include "app/program.h"
#include "support/window_test.h"

namespace lumora::app {

/// The whole program, running in the test's process on a temporary program folder.
class ProgramTest : public WindowTest {
protected:
    /// Puts what ships into the folder, with a game and draws of the test's choice.
    template <typename Draws = std::vector<Numbers>>
    void install(SampleGame game, const Draws& draws) {
        copy_shipped(".");
        start(game, draws);
    }

    /// Starts the program on the folder as it is.
    void launch();
    /// Closes the main window and answers "yes".
    void quit();
    void relaunch();

    /// Chooses a menu item that opens a dialog, and does `work` in it.
    void through(const QString& item, const QString& dialog, std::function<void(QDialog&)> work);

    Tf_main& window() { return program->window(); }
    /// The running program's state, not the fixture's own.
    Core& core() { return program->workspace().core; }

    std::unique_ptr<Program> program;
};

/// Forks once the thread pool has ended its threads, which an earlier test of this process may have left waiting for
/// work while they hold a lock, and once they are gone. The child has no threads but the one that forks, so the pool
/// must not believe it has others, nor may a lock that one of them held in its last steps stay taken, or the child
/// waits for them for ever.
pid_t fork_alone();

/// The lock files of runs name the last run, and are no file of the user's nor of the program's.
enum class RunLocks { left_out, kept };

/// Every entry below the folders, as it stands: the bytes of a file, else what it is, a link by where it leads.
QMap<QString, QByteArray> entries(const QStringList& folders, RunLocks run_locks = RunLocks::left_out);

/// Installs the program into `folder` as `cmake --install` does, into a new folder or over an old one.
void run_the_installation(const QString& folder);

}  // namespace lumora::app
