#pragma once

#include <QString>
#include <QStringList>
#include <optional>

class QWidget;

// Message boxes and file dialogs. All are modal; `parent` may be null.
namespace lumora {

enum class Answer { yes, no, cancel };

void show_message(QWidget* parent, const QString& text, const QString& title = {});
void show_error(QWidget* parent, const QString& text, const QString& title = {});

bool ask_yes_no(QWidget* parent, const QString& text, const QString& title = {}, Answer preferred = Answer::yes);
Answer ask_yes_no_cancel(QWidget* parent, const QString& text, const QString& title = {});

struct FileRequest {
    QString title;
    QString filter;     ///< captions and patterns in turn: "文本文件(*.txt)|*.txt"
    QString folder;     ///< where the dialog starts; empty for the current folder
    QString extension;  ///< for saving: appended unless the chosen name contains it (".txt")
};

std::optional<QString> choose_file_to_open(QWidget* parent, const FileRequest& request);

/// The lines of a chosen file that are text, for a list or a memo that keeps them as they stand. A line that holds
/// bytes which are no text is left out, and the user is told which (`read_text_lines`).
QStringList chosen_text_lines(QWidget* parent, const QString& path);

/// Asks before it hands back the name of a file that exists.
std::optional<QString> choose_file_to_save(QWidget* parent, const FileRequest& request);

}  // namespace lumora
