#pragma once

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <functional>

#include "platform/ui/guard.h"
#include "widgets/focus_mark.h"

// Makers of the common controls. The first argument is the control's object name, which is its member name:
//
//     QPushButton* b_add = button("b_add", "添加");
//
// A control gets its owner when it is laid out, so one that stays `hidden` is laid out too.
namespace lumora {

template <typename Object>
Object* named(const QString& name, Object* object) {
    object->setObjectName(name);
    return object;
}

template <typename Control>
Control* hidden(Control* control) {
    control->setVisible(false);
    return control;
}

template <typename Edit>
Edit* read_only(Edit* edit) {
    edit->setReadOnly(true);
    return edit;
}

/// Keeps out of a field the characters that the program's files cannot hold (those that code page 936 lacks): what
/// the user types, pastes or drops is taken in without them, and a box names them. Every field, memo and typable combo
/// box made here does so; `edit` may also be the line edit of another editable combo box.
void keep_storable(QLineEdit* edit);

/// A memo that keeps out what the program's files cannot hold, as `keep_storable` does. Tab and Shift+Tab leave it for
/// the next and the previous control, as they leave a field, and never type into it. It shows a caret while it has
/// the keyboard, read-only or not: in a read-only memo the keys move it and select, so that the text can be copied.
/// While it is empty, it marks its inside when it has the keyboard.
class Memo : public MarksFocusWhenBlank<QPlainTextEdit> {
public:
    Memo();

protected:
    bool is_blank() const override { return document()->isEmpty(); }
    void changeEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    /// Pasting by key, menu or middle button, and dropping.
    void insertFromMimeData(const QMimeData* source) override;
    void dropEvent(QDropEvent* event) override;

private:
    /// Does what the user did, and then takes out of the text that it added what the files cannot hold.
    void keeping_storable(const std::function<void()>& edit);
};

/// Lets the user type any other text into a combo box, which is about `characters` wide whatever it offers.
QComboBox* typable(QComboBox* combo, int characters = 5);

QPushButton* button(const QString& name, const QString& caption);
/// Shows its text as it is, never as markup.
QLabel* label(const QString& name, const QString& text = {});
QCheckBox* check_box(const QString& name, const QString& caption, bool checked = false);
QRadioButton* radio(const QString& name, const QString& caption, bool checked = false);
QLineEdit* line_edit(const QString& name, const QString& text = {});
QSpinBox* spin_box(const QString& name, int low, int high, int value);
QComboBox* combo_box(const QString& name, const QStringList& items = {}, int index = 0);
/// Offers low..high.
QComboBox* number_combo(const QString& name, int low, int high, int value);
/// Offers low..high, and takes any other number that is typed.
QComboBox* typed_number_combo(const QString& name, int low, int high, int value);
QListWidget* list_box(const QString& name);
QPlainTextEdit* memo(const QString& name);
QTabWidget* tabs(const QString& name);

/// Adds a page, named `name`, and returns it.
QWidget* add_page(QTabWidget* tabs, const QString& name, const QString& caption, QWidget* page);

QAction* add_action(QMenu* menu, const QString& name, const QString& caption);

/// A menu that pops up on a right click on `widget`.
QMenu* context_menu(const QString& name, QWidget* widget);

/// The integer in a field or a combo box; any other text throws the conversion error.
int int_of(const QLineEdit* edit);
int int_of(const QComboBox* combo);

/// The texts of all lines of a list box.
QStringList lines_of(const QListWidget* list);

/// The row of the selected line; -1 when there is none, even if a line has the focus.
int selected_line(const QListWidget* list);

void set_text_colour(QWidget* widget, const QColor& colour);
void set_background(QWidget* widget, const QColor& colour);

/// Runs a handler, as `on` does, when the user clicks a button or chooses a menu item.
template <typename Receiver, typename Handler>
void on_click(QAbstractButton* control, Receiver* receiver, Handler handler) {
    on(control, &QAbstractButton::clicked, receiver, std::move(handler));
}

template <typename Receiver, typename Handler>
void on_click(QAction* action, Receiver* receiver, Handler handler) {
    on(action, &QAction::triggered, receiver, std::move(handler));
}

}  // namespace lumora
