#include "platform/ui/boxes.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCompleter>
#include <QFileDialog>
#include <QMessageBox>
#include <QRegularExpression>

#include "platform/error.h"
#include "platform/files.h"
#include "platform/text.h"
#include "platform/ui/placement.h"

namespace lumora {
namespace {

QWidget* owner(QWidget* parent) {
    return parent ? parent->window() : QApplication::activeWindow();
}

/// A standard dialog that opens in the middle of its owner, at the size it has once shown.
template <typename StandardDialog>
class Centred : public StandardDialog {
public:
    using StandardDialog::StandardDialog;

protected:
    bool event(QEvent* event) override {
        const bool handled = StandardDialog::event(event);
        if (event->type() == QEvent::Show && !event->spontaneous()) centre_window(*this);
        return handled;
    }
};

int run_box(QWidget* parent, QMessageBox::Icon icon, const QString& text, const QString& title,
            QMessageBox::StandardButtons buttons, QMessageBox::StandardButton preferred) {
    // A message may quote a list of any length; the box must stay on the screen.
    constexpr int longest_shown = 1500;
    const bool too_long = text.size() > longest_shown;
    Centred<QMessageBox> box(icon, title.isEmpty() ? QApplication::applicationName() : title,
                             shortened(text, longest_shown), buttons, owner(parent));
    if (too_long) box.setDetailedText(text);
    box.setTextFormat(Qt::PlainText);
    box.setDefaultButton(preferred);
    return box.exec();
}

QStringList name_filters(const QString& filter) {
    const QStringList parts = filter.split('|');
    QStringList filters;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        const QString patterns = parts[i + 1].trimmed().replace("*.*", "*").replace(';', ' ');
        filters << QString("%1(%2)").arg(parts[i].section('(', 0, 0).trimmed(), patterns);
    }
    return filters;
}

struct FileChoice {
    QStringList files;
    QString extension;  ///< that of the chosen filter
};

/// Closes, as the dialog finishes, the lists of names that its fields opened to complete a typed one. Left open, such
/// a list would keep the keyboard from the window below until the dialog is destroyed, and a file dialog first saves
/// what it remembers, which can take a while on a busy disk: what the user typed meanwhile would go to the dialog.
void close_lists_on_finishing(QDialog& dialog) {
    QObject::connect(&dialog, &QDialog::finished, &dialog, [&dialog] {
        for (QCompleter* completer : dialog.findChildren<QCompleter*>()) {
            if (completer->completionMode() != QCompleter::InlineCompletion) completer->popup()->hide();
        }
    });
}

FileChoice run_file_dialog(QWidget* parent, const FileRequest& request, QFileDialog::FileMode mode) {
    Centred<QFileDialog> dialog(owner(parent), request.title, request.folder);
    close_lists_on_finishing(dialog);
    dialog.setOptions(QFileDialog::DontUseNativeDialog | QFileDialog::DontConfirmOverwrite);
    dialog.setFileMode(mode);
    dialog.setViewMode(QFileDialog::List);
    dialog.setAcceptMode(mode == QFileDialog::AnyFile ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    if (!request.filter.isEmpty()) dialog.setNameFilters(name_filters(request.filter));
    if (dialog.exec() != QDialog::Accepted) return {};
    // The dialog joins a typed name to its folder, unless Qt takes it for a resource (":…"): that would be written in
    // the working folder.
    for (const QString& file : dialog.selectedFiles()) {
        if (!QFileInfo(file).isNativePath()) throw Error("不允许的文件名：" + file.left(200));
    }
    const QString filter = dialog.selectedNameFilter();
    const QString own_extension = QRegularExpression(R"(\(\*(\.\w+)\)$)").match(filter).captured(1);
    const bool is_further_filter = dialog.nameFilters().indexOf(filter) > 0 && !own_extension.isEmpty();
    return {dialog.selectedFiles(), is_further_filter ? own_extension : request.extension};
}

}  // namespace

void show_message(QWidget* parent, const QString& text, const QString& title) {
    run_box(parent, QMessageBox::Information, text, title, QMessageBox::Ok, QMessageBox::Ok);
}

void show_error(QWidget* parent, const QString& text, const QString& title) {
    run_box(parent, QMessageBox::Warning, text, title, QMessageBox::Ok, QMessageBox::Ok);
}

bool ask_yes_no(QWidget* parent, const QString& text, const QString& title, Answer preferred) {
    return run_box(parent, QMessageBox::Question, text, title, QMessageBox::Yes | QMessageBox::No,
                   preferred == Answer::yes ? QMessageBox::Yes : QMessageBox::No) == QMessageBox::Yes;
}

Answer ask_yes_no_cancel(QWidget* parent, const QString& text, const QString& title) {
    switch (run_box(parent, QMessageBox::Question, text, title,
                    QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, QMessageBox::Yes)) {
        case QMessageBox::Yes: return Answer::yes;
        case QMessageBox::No: return Answer::no;
        default: return Answer::cancel;
    }
}

std::optional<QString> choose_file_to_open(QWidget* parent, const FileRequest& request) {
    const QStringList files = run_file_dialog(parent, request, QFileDialog::ExistingFile).files;
    return files.isEmpty() ? std::nullopt : std::optional(files.first());
}

std::optional<QString> choose_file_to_save(QWidget* parent, const FileRequest& request) {
    const auto [files, extension] = run_file_dialog(parent, request, QFileDialog::AnyFile);
    if (files.isEmpty()) return std::nullopt;
    // Asked here and not by the dialog, which does not know the name with its extension.
    const QString path = with_extension(files.first(), extension);
    const QString question = QString("文件 %1 已存在，是否替换？").arg(QFileInfo(path).fileName());
    if (QFile::exists(path) && !ask_yes_no(parent, question, request.title, Answer::no)) return std::nullopt;
    return path;
}

QStringList chosen_text_lines(QWidget* parent, const QString& path) {
    const TextLines read = read_text_lines(path);
    if (!read.not_text.empty()) show_message(parent, read.skipped_text());
    return read.text_lines();
}

}  // namespace lumora
