#pragma once

#include <sys/types.h>

#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

// Work done in a child process, as another run of the program would do it, and stopped where the test chooses.
namespace lumora::app {

/// Does `work` in a child process and returns how the child ended; one that has not ended within a minute is killed.
int status_of_child(const std::function<void()>& work);

/// As above, and fails the test unless the work passed.
void in_child(const std::function<void()>& work);

/// A change to a folder that a system call was about to make.
struct Change {
    QString file;  ///< of a rename, the one renamed
    bool renames;
    bool renames_folder;
};

/// What a traced child does after a change that it is about to make.
enum class AfterChange { goes_on, is_killed };

/// Does `prepare` and then `work` in a child process. Before each change that the work is about to make below one of
/// `folders`, each ending in "/", the child waits while `before` is called with the change and its number. Returns the
/// changes made until the work ended or `before` had the child killed; fails the test when the work failed or cannot be
/// traced. `synced`, where given, gains the file of each call that makes a file's bytes last on the disk.
std::vector<Change> changes_in_child(const QStringList& folders, const std::function<void()>& prepare,
                                     const std::function<void()>& work,
                                     const std::function<AfterChange(const Change& change, std::size_t number)>& before,
                                     QStringList* synced = nullptr);

}  // namespace lumora::app
