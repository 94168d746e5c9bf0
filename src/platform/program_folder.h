#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

namespace lumora {

/// The items of a file that a reader could not use, each named for the user ("第3行", "第2个计划").
class DamagedItems {
public:
    void add(const QString& item, const QString& reason);
    bool empty() const { return items_.isEmpty(); }
    qsizetype count() const { return items_.size(); }
    /// The first few with their reasons, and how many there are in all.
    QString summary() const;

private:
    QStringList items_;
};

/// A folder whose files have names of the program folder, and where it lies.
struct FolderPlace {
    QString name;  ///< empty for the program folder itself
    QString lies_at;
};

/// The names in the program folder of the file that a write to a path changes.
struct FolderNames {
    QString as_written;
    /// Where the links on its way lead: its name in the nearest of the places that holds it (`places`), so a moved
    /// folder that the program ships stands for itself.
    QString leads_to;
    /// Its names in the other places that hold it, such as the user's folder into which a shipped one was moved.
    QStringList also;
};

/// The folder that holds the program and all its data files.
///
/// A folder of the program's own (`own_folders`, by their names in it: those that it ships, "save" and "database"
/// among them, and those that it makes for its files, as "save/tdsh") is still that folder where the user moved it, to
/// another disk or elsewhere in the program folder, and linked it back: every name that the program confines to its
/// folder may lead into it. A folder of the user's that leads out takes no file, nor does one of the program's own
/// linked to a place that is not there or up to the program folder.
class ProgramFolder : public QObject {
    Q_OBJECT

public:
    explicit ProgramFolder(const QString& root, QStringList own_folders = {});

    /// The full path of one of the program's own files, such as "save/datainfo.ini"; "\" separates folders too.
    /// Without a name: the folder. A name read from a file or typed by the user goes through `confined_path`.
    QString path(const QString& name = {}) const;

    /// The path of `name` in the folder, for a name read from a file or typed by the user: as `lumora::confined_path`,
    /// but the name may lead into a folder of the program's own where the user moved it. Throws "不允许的文件名：…"
    /// otherwise, or why its folder cannot be used (`why_unusable`) where it lies in such a folder of the program's.
    QString confined_path(const QString& name) const;
    /// The names of the file at `path` in the folder, as written and where its links lead; none when it lies in no
    /// place of the folder (`places`), or is the folder itself.
    std::optional<FolderNames> names_of(const QString& path) const;
    /// The folder itself, and each folder of its own where it lies now.
    QList<FolderPlace> places() const;
    /// The names below the folder `name` of its own folders that lie in it as written: "tdsh" for "save/tdsh" in
    /// "save".
    QStringList own_folders_in(const QString& name) const;
    /// Where its own folders lie of those that the user moved out of the folder, which a walk of the folder that does
    /// not follow links never reaches; each once, and none that lies in another of them.
    QStringList moved_own_folders() const;
    /// Why the folder `name`, linked elsewhere, cannot be used: its link leads to a place that is not there (a disk
    /// taken away), to no folder, in a circle, or up to the program folder or above it. A sentence that names the
    /// folder and where it leads; empty when it can be used, or is no link.
    QString why_unusable(const QString& name) const;
    /// `messages` with the failed saves of files in a folder of its own that cannot be used told once, by why (as
    /// above), in place of those files' lines and of the same word, and before the other messages. The folders in
    /// `named` are told so even where no save or read of theirs failed.
    QStringList with_unusable_folders_named(QStringList messages, const QStringList& named = {}) const;

    // The loaders change files on disk, not this object, so a window that only reads the program's data may use them.

    /// Loads one of the program's own files by calling `read` with its full path; false when there is none to use.
    /// When `read` throws the file is damaged: it is set aside as <name>.bad and reported through `problem`, so
    /// `read` must parse everything before it changes anything.
    /// A text that an editor saved as UTF-8 may hold characters that code page 936 lacks, which no save could give
    /// back, here or in any file that the text is copied into. Such a file is set aside first, the characters are
    /// named through `problem`, and `read` is given the text without them, in code page 936.
    bool load(const QString& name, const std::function<void(const QString& path)>& read) const;

    /// Loads a file whose items do not depend on each other. `read` keeps every item it can, and notes each one it
    /// cannot in `damaged` rather than stopping there. When it noted any, the file is set aside as <name>.bad and
    /// reported once, and `write` puts what was kept in its place at once, so that no later save loses an item
    /// without a word. When `read` throws, the file is refused whole, as by `load`. What `write` made is then read
    /// again, so `read` must start anew each time; should it still find damage, that is said too.
    bool load_keeping_good(const QString& name,
                           const std::function<void(const QString& path, DamagedItems& damaged)>& read,
                           const std::function<void(const QString& path)>& write) const;

    /// Loads a text file in which each line has its place, so that it holds at most `most_lines`. Lines beyond those
    /// are damage: the file is set aside and rewritten with the first ones, as by `load_keeping_good`.
    bool load_lines(const QString& name, qsizetype most_lines, QStringList& lines) const;
    /// As above, with `read` parsing the first lines; when it throws, the file is refused whole, as by `load`.
    bool load_lines(const QString& name, qsizetype most_lines,
                    const std::function<void(const QStringList& lines)>& read) const;

    /// Loads a file of `size` bytes, which hold what `holds` says ("20个方案"). `read` parses the first `size` bytes,
    /// fewer when the file is short, and throws when they are not whole; the file is then refused, as by `load`.
    /// Bytes beyond those are damage: the file is set aside and rewritten with the first ones.
    bool load_bytes(const QString& name, qsizetype size, const QString& holds,
                    const std::function<void(const QByteArray& bytes)>& read) const;

    /// Writes one of the program's own files that it makes where there is none, by calling `write` with its full path.
    /// A failure is reported through `problem`, and the program goes on with what it holds.
    void make(const QString& name, const std::function<void(const QString& path)>& write) const;

    /// Moves a damaged file out of the way, under a name not yet taken, and reports it.
    void set_aside(const QString& name, const QString& reason) const;

signals:
    /// Something the user must hear of, though the operation went on.
    void problem(const QString& message) const;

private:
    /// Renames a file to a name not yet taken, a link as the link itself; empty when it cannot.
    QString moved_aside(const QString& name) const;
    /// Rewrites a text read as UTF-8 without the characters that code page 936 lacks. True when it told of them,
    /// but could not take them out of the file.
    bool keep_storable_text(const QString& name) const;

    QString root_;
    QStringList own_folders_;
};

}  // namespace lumora
