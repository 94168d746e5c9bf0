#pragma once

#include <QStringList>

class QObject;

// Hands things to the desktop's other programs. Each returns whether something was started.
namespace lumora {

/// What to tell the user when the desktop's opener reports, a moment after it was started, that nothing could open
/// the thing: it is shown in a box over the window that is active then. With no text, nothing is said.
struct WhenNothingOpens {
    QString text;
    QString title = {};
};

/// Opens a file with the desktop's handler for its kind.
bool open_file(const QString& path, const WhenNothingOpens& when_nothing_opens = {});

/// Writes a text file and opens it. Throws, saying where the text is, when nothing opens it.
void show_as_text_file(const QString& path, const QStringList& lines);

/// Opens an http or https address, and nothing else.
bool open_web_address(const QString& address);

/// Has files and web addresses opened by the desktop's opener with its messages discarded, so that one that finds
/// no program for a kind of file does not write to the program's error output; what it finds is told as the caller
/// of `open_file` asked. Does nothing where there is no such opener.
void open_urls_quietly(QObject* owner);

bool open_calculator();
bool open_text_editor();

}  // namespace lumora
