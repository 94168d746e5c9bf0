#pragma once

#include <QFile>

namespace lumora {

/// Writes a file whole or not at all, as `QSaveFile` does: into a temporary file beside it, which `commit` renames over
/// it. The temporary file is named "<name>.XXXXXX.lumora-tmp", so that one that a kill left behind can be told from
/// the user's files.
class SaveFile : public QFile {
public:
    explicit SaveFile(const QString& path) : path_(path) {}
    /// Removes the temporary file unless it was committed or kept.
    ~SaveFile() override;

    /// When it fails, errno holds the cause that the system gave.
    bool open(OpenMode mode) override;
    /// Makes what was written last on the disk; errors are ignored, as `commit` ignores them.
    void sync();
    /// Syncs, unless nothing was written since the last `sync`, and renames.
    bool commit();
    /// Leaves the temporary file in place when this ends uncommitted.
    void keep() { kept_ = true; }
    /// The file that `commit` replaces, once opened: where a link at the path leads.
    const QString& final_path() const { return final_path_; }

protected:
    qint64 writeData(const char* data, qint64 length) override;

private:
    QString path_;
    QString final_path_;
    bool synced_ = false;
    bool created_ = false;
    bool committed_ = false;
    bool kept_ = false;
};

/// A name for a temporary file at `path`, of the kind that `remove_cut_saves` removes: "<path>.XXXXXX.lumora-tmp",
/// as a template for `QTemporaryFile`.
QString temporary_file_template(const QString& path);

/// Whether a file's name, without its folders, is of the kind that `remove_cut_saves` removes. A name that comes from
/// outside (an archive's index) must not be, since the next start would delete its file without a word.
bool is_temporary_file_name(const QString& name);

/// Whether `temporary` is a name at which a `SaveFile` of `path` writes: beside it, with its name.
bool is_temporary_file_of(const QString& temporary, const QString& path);

/// The file whose place the temporary file at `path` waits to take, as far as its name tells (a long name is cut to
/// fit); empty for a name of no temporary file.
QString temporary_file_target(const QString& path);

/// The one rule for every temporary name that the program writes at, for a file or a folder, and that the start clears
/// of what a kill left there: whatever stands at `path` but a folder (a file, a pipe, a link wherever it leads or to
/// nothing) is removed as it stands, never followed, so that what is made there next is made new. A folder is left as
/// it is, since it may hold the user's files; the one that the program builds at such a name is finished or removed by
/// `finish_folder_replacement`. The installation, which cannot call this, keeps the same rule for its temporary name
/// (cmake/InstallShipped.cmake).
void clear_temporary_name(const QString& path);

/// Removes below `folder` the temporary files of saves that were cut short, and nothing else, by the rule of
/// `clear_temporary_name`: a link at such a name too, and never what it leads to. Does not enter linked folders.
void remove_cut_saves(const QString& folder);

}  // namespace lumora
