#pragma once

#include <QString>
#include <functional>

// Real disk states for a test: a read-only or a small disk, mounted in a child process with mounts of its own, which
// end with the child.
namespace lumora::app {

/// Does `work` in a child process, in mounts of its own that `mount` makes first and that end with the child. Fails the
/// test when the work fails there, throws or hangs; skips it where this machine allows no mounting, which the caller
/// sees by `IsSkipped()`.
void with_mounts(const std::function<bool()>& mount, const std::function<void()>& work);

/// Mounts `folder` over itself, read-only.
bool mount_read_only(const QString& folder);

/// Mounts a disk of its own on `folder`, which hides what the folder held.
bool mount_small_disk(const QString& folder);

/// Fills the disk of `folder`, all but `left` bytes, with the file "filler" in it.
void fill_all_but(const QString& folder, qint64 left);

}  // namespace lumora::app
