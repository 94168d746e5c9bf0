#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <vector>

#include "platform/error.h"

namespace lumora::maintenance {

/// Full paths with their contents.
using FileSet = std::vector<std::pair<QString, QByteArray>>;

/// Where `write_all_or_none` writes down the steps under way, and what they may name: only the places that `holds`
/// grants (those of the set's files and of the folders that their writes make), and no more steps than the files of a
/// set of `most_files` take. Any other journal, as one edited by hand or copied from another folder, was written by
/// no write of the set.
struct SetJournal {
    QString path;
    std::function<bool(const QString& path)> holds;
    std::size_t most_files = 0;
    /// The file of the set, if any, that lists names a line, to which another writer may add while it waits for its
    /// place (the installation completes the record of the program's own files): it takes its place with the lines of
    /// what stands there that it lacks, so that none is lost.
    QString list = {};
    /// How a file is named to the user.
    std::function<QString(const QString& path)> named = [](const QString& path) { return path; };
};

/// Writes files that only make sense together, all or none: each is written beside its place first, and they take
/// their places once all are written, so that a full disk changes none of them. When one fails, those before it are
/// put back, the folders that the writes made go, and its error is thrown; should the way back fail too,
/// `PartlyWritten` says so. The journal, a file of the program's own beside them, holds the steps under way, so that a
/// kill at any moment leaves a way to a whole set, which `finish_all_or_none` takes at the next start: until every file
/// is written beside its place, nothing of them is left; from then on, all of them take their places.
void write_all_or_none(const FileSet& files, const SetJournal& journal);

/// Finishes or undoes a `write_all_or_none` that a kill cut short, as the start must before it removes the temporary
/// files of saves. Throws when it cannot, and keeps the journal for the next try; `DamagedJournal` for one that no
/// write of the set wrote, of which nothing is done.
void finish_all_or_none(const SetJournal& journal);

/// A journal that no `write_all_or_none` wrote, with why, in the words of a damaged file's reason ("第2行：…"). It
/// stays where it is, for its owner to set aside and tell of.
class DamagedJournal : public Error {
public:
    using Error::Error;
};

/// What `write_all_or_none` throws when it could not put back all the files that it had changed; the next start
/// finishes the way that it began.
class PartlyWritten : public Error {
public:
    using Error::Error;
};

/// A folder with the folders of the program's own below it (`own`, by their names in it, as "tdsh") that the user moved
/// out of it and linked back, which are part of it wherever they lie now: its archive holds their files under their
/// names in it, and a replacement replaces them with it, all or none. A link of the user's that leads out of the
/// folder, and one of the program's that leads to the folder or above it, is no part of it.
class FolderGroup {
public:
    /// While a replacement of the folder is cut short, the links are read where its new folder was built or the old one
    /// set aside, which hold the same.
    FolderGroup(const QString& folder, const QStringList& own);

    struct Member {
        QString name;     ///< below the folder, as written; empty for the folder itself
        QString lies_at;  ///< where it lies: the folder with its own links followed, a moved one with all on its way
    };
    /// The folder first.
    const std::vector<Member>& members() const { return members_; }
    /// The member that holds the file which a write to `path` changes, with the links on the way followed, and the
    /// file's name below it; none unless it lies below one of them.
    std::optional<std::pair<std::size_t, QString>> place_of(const QString& path) const;

private:
    void add(const QString& name, const QString& lies_at);

    std::vector<Member> members_;
    std::vector<QString> real_;  ///< where each lies, with the links on its way followed; empty for links in a circle
};

/// Gives a folder the files of `files`, which lie below it, and keeps its others, in one step that not even a kill can
/// cut: the new folder is built beside it as "<folder>.lumora-new", and takes its place by two renames. A file reached
/// through a link inside the folder is written where the link leads in the new folder, and the links stay as they were;
/// of two paths that lead to one file, the later wins. When the switch fails, the folder stays as it was and the error
/// is thrown. The folders of the program's own that the user moved out of it (`own`, as `FolderGroup` has them) are
/// replaced where they lie, with it as one: each new one is built beside its old one, and the old ones are set aside
/// only once all are built.
void replace_folder(const QString& folder, const FileSet& files, const QStringList& own = {});

/// Finishes or undoes a `replace_folder` that was cut short, of the folder and of those in `own` that lie elsewhere,
/// as the start must before anything reads the folder. Throws when it cannot.
void finish_folder_replacement(const QString& folder, const QStringList& own = {});

}  // namespace lumora::maintenance
