#pragma once

#include <QAbstractItemView>
#include <QDialog>
#include <QUrl>
#include <deque>
#include <functional>
#include <stdexcept>

#include "platform/ui/boxes.h"
#include "support/printers.h"

// Works the real controls of a window, found by their object names, as a user would.
namespace lumora {

/// The control or menu item of that name below `root`. Where there are several, one that is on screen.
QObject* find_object(const QObject& root, const QString& name);

template <typename Control>
Control& find(const QObject& root, const QString& name) {
    if (auto* control = dynamic_cast<Control*>(find_object(root, name))) return *control;
    throw std::logic_error(name.toStdString() + " is another kind of control");
}

/// Clicks a button, a check box or a menu item, which must be visible and enabled.
void click(const QObject& root, const QString& name);
/// Clicks a button or a menu item that the program keeps hidden.
void click_hidden(const QObject& root, const QString& name);
/// Replaces the text of a field, a memo, a spin box or an editable combo box.
void type_into(const QObject& root, const QString& name, const QString& text);
/// Picks the item with that text in a combo box.
void choose(const QObject& root, const QString& name, const QString& item);
/// Clicks a cell of a table or a line of a list.
void click_row(const QObject& root, const QString& name, int row, int column = 0);
void double_click_row(const QObject& root, const QString& name, int row, int column = 0);
/// Switches to the tab page of that name, and to the pages that hold it.
void open_page(const QObject& root, const QString& name);

/// The text of a label, a field, a memo, a spin box, a combo box or a button.
QString text_of(const QObject& root, const QString& name);
/// The texts of one row of a table.
QStringList row_of(const QObject& root, const QString& name, int row);
/// The texts of one column of a table, or the lines of a list.
QStringList column_of(const QObject& root, const QString& name, int column = 0);

/// Saves a picture of a window as <name>.png in the folder that LUMORA_SHOTS names; without it, only paints.
void screenshot(QWidget& window, const QString& name);

/// Answers the modal windows that come up during a test. Say what to do first, then do what opens the window.
/// Plain messages are acknowledged and kept; any other window that was not announced fails the test.
class User : public QObject {
    Q_OBJECT

public:
    User();
    ~User() override;

    /// For the next question.
    void will_answer(Answer answer) { answers_.push_back(answer); }
    /// For the next file dialog; an empty path cancels it.
    void will_choose_file(const QString& path) { files_.push_back(path); }
    /// For the next showing of the dialog of that name. `work` must close it.
    void in_dialog(const QString& name, std::function<void(QDialog&)> work);

    /// The texts of the boxes shown since the last call, questions included.
    QStringList take_messages() { return std::exchange(messages_, {}); }
    /// What was handed to the desktop to open since the last call.
    QList<QUrl> take_opened() { return std::exchange(opened_, {}); }

    /// When set, gets the questions and dialogs that were not announced, in place of the failure.
    std::function<void(QDialog&)> otherwise;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private slots:
    void open_url(const QUrl& url) { opened_ << url; }

private:
    void attend(QDialog& dialog);
    bool attend_as_announced(QDialog& dialog);

    std::deque<Answer> answers_;
    std::deque<QString> files_;
    std::deque<std::pair<QString, std::function<void(QDialog&)>>> dialogs_;
    QStringList messages_;
    QList<QUrl> opened_;
};

}  // namespace lumora
