#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// Whole-file reading and writing. Every failure throws an `Error` that names the file. A write creates missing
// folders and goes through a temporary file, so the file is always whole: old or new.
namespace lumora {

QByteArray read_bytes(const QString& path);
void write_bytes(const QString& path, QByteArrayView bytes);

/// Code page 936 and CR LF on disk (LF is accepted), "\n" in memory.
QString read_text(const QString& path);
void write_text(const QString& path, const QString& text);

/// As the text functions; every written line gets a line end.
QStringList read_lines(const QString& path);
void write_lines(const QString& path, const QStringList& lines);

/// Appends `extension` (".txt") unless the file's name contains it anywhere.
QString with_extension(const QString& path, const QString& extension);

/// Deletes a folder with all it holds, as far as it can.
void delete_folder(const QString& path);

/// Why no file can be saved in `folder` (a full disk, a folder that may not be written ...), found by trying; empty
/// when one can. A missing folder is made, as a save would.
QString why_nothing_can_be_saved_in(const QString& folder);

}  // namespace lumora
