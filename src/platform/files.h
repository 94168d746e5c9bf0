#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

#include "platform/code_page.h"

// Whole-file reading and writing. Every failure throws an `Error` that names the file. A write creates missing
// folders and goes through a temporary file, so the file is always whole: old or new.
namespace lumora {

QByteArray read_bytes(const QString& path);
void write_bytes(const QString& path, QByteArrayView bytes);

class SaveFile;

/// A write of a whole file in two steps, for files that are written together: the bytes go into a temporary file
/// beside it at once, and `commit` puts that in the file's place. So a full disk stops the writes of all of them before
/// any file changes. Either step throws as `write_bytes` does; one never committed leaves the file as it was.
class PreparedWrite {
public:
    PreparedWrite(const QString& path, QByteArrayView bytes);
    ~PreparedWrite();
    PreparedWrite(const PreparedWrite&) = delete;
    PreparedWrite& operator=(const PreparedWrite&) = delete;

    /// Makes the written bytes last on the disk, as `commit` does before the rename unless this did, so that what
    /// stands in the temporary file can be put in place later, also after a power cut.
    void sync();
    void commit();
    /// Leaves the temporary file where it is when this is dropped uncommitted, for a journal that puts it in place or
    /// removes it later (`write_all_or_none`).
    void keep();

    /// Where the bytes wait, and the file whose place they take: beside the place where a link at `path` leads.
    QString temporary_path() const;
    QString final_path() const;

private:
    QString path_;
    std::unique_ptr<SaveFile> file_;
};

/// Code page 936 and CR LF on disk (LF and a CR alone are accepted, `line_end`; so is UTF-8 after a byte-order mark),
/// "\n" in memory. Reading throws for bytes that are no text (`decode_file_text`), and writing, with the file left as
/// it was, for characters that the code page lacks (`encode_936`): nothing is replaced. What UTF-8 holds beyond the
/// code page is left out, with a word (`UnstorableTextNotices`).
QString read_text(const QString& path);
void write_text(const QString& path, const QString& text);
/// The bytes that `write_text` writes at `path`.
QByteArray text_file_bytes(const QString& path, const QString& text);

/// As the text functions; every written line gets a line end.
QStringList read_lines(const QString& path);
void write_lines(const QString& path, const QStringList& lines);

/// As `read_lines`, for a file that the user chose to import: a line that holds bytes which are no text does not
/// refuse the file, but is marked, so that the import can skip those bytes where it skips the rest of the line, or
/// name the line where it would keep them (`decode_lines`).
TextLines read_text_lines(const QString& path);
/// As above, on the bytes read from the file at `path`.
TextLines text_lines_of(const QString& path, QByteArrayView bytes);

/// A text that an editor saved as UTF-8 may hold characters that code page 936 lacks, which no save could give back:
/// not of the file, nor of any file that the text is copied into, nor of the archive. The text readers above take
/// it without them, in the lines that are text, and tell what they took out, naming the file, once for each read.
/// While one of these lives, it is told; one made while another lives takes over until it ends. For the thread that
/// reads the files.
class UnstorableTextNotices {
public:
    explicit UnstorableTextNotices(std::function<void(const QString& message)> tell);
    ~UnstorableTextNotices();
    UnstorableTextNotices(const UnstorableTextNotices&) = delete;
    UnstorableTextNotices& operator=(const UnstorableTextNotices&) = delete;

    void tell(const QString& message) const { tell_(message); }

private:
    std::function<void(const QString&)> tell_;
};

/// "文件 <name> 中的“<characters>”无法以GBK编码（代码页936）保存", naming at most forty of the characters.
QString unstorable_in_file(const QString& name, const QString& lacking);

/// The path of `name` within `folder`, for every name read from a file or typed by the user; "\" separates folders
/// as "/" does. The name is joined to the folder, cleaned, made absolute and followed through the links on its way:
/// unless that lies below the folder, it throws "不允许的文件名：…". So absolute names, "..", Qt resources (":…"),
/// the folder itself and links that lead out are refused. So are names with a drive, which lead elsewhere where they
/// were written, control characters, which the program's own lists of names could not hold, and names too long for
/// the file system. A name in the program folder goes through `ProgramFolder::confined_path`, which knows the folders
/// that the program ships wherever the user moved them.
QString confined_path(const QString& folder, const QString& name);
/// As `confined_path` by the name's spelling alone, without following links: for a name that the program wrote itself,
/// below a folder that the user may since have moved elsewhere and linked back.
QString lexically_confined_path(const QString& folder, const QString& name);

/// Why a change to the file at `path` failed, in the user's words, from the cause that the system gave (errno):
/// "磁盘已满", "文件正被使用" ...; the system's own words for a cause that has none here.
QString failure_cause(const QString& path, int cause);

/// Whether anything stands at `path`: a file, a folder, a pipe, or a link, also one that leads to nothing.
bool entry_exists(const QString& path);
/// Renames what stands at `from` itself, never what a link there leads to, over what stands at `to`; false when it
/// cannot, with errno holding the cause that the system gave.
bool rename_entry(const QString& from, const QString& to);
/// Keeps what stands at `path` aside as it stands, a link as the link itself, under the first free name of
/// "<path>.bad", "<path>.2.bad" ...: how a damaged file is kept for the user. What it added to the name; empty when it
/// could not rename it.
QString renamed_bad(const QString& path);

/// `path` made clean and absolute, and followed through the links on its way, dangling ones included, as a write to
/// it would follow them; empty when links lead in a circle.
QString followed_path(const QString& path);
/// Whether `path` is `folder` or lies below it, by their spelling; for paths followed as above.
bool is_or_lies_below(const QString& folder, const QString& path);

/// Appends `extension` (".txt") unless the file's name contains it anywhere.
QString with_extension(const QString& path, const QString& extension);

/// Deletes a folder with all it holds, as far as it can.
void delete_folder(const QString& path);

/// Why no file can be saved in `folder` (a full disk, a folder that may not be written ...), found by trying; empty
/// when one can. A missing folder is made, as a save would.
QString why_nothing_can_be_saved_in(const QString& folder);

/// Whether `message` is that of a failed write above, of a file in `folder` or below it.
bool tells_of_unsaved_file_in(const QString& message, const QString& folder);

}  // namespace lumora
