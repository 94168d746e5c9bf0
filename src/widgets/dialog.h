#pragma once

#include <QDialog>
#include <QPointer>

#include "widgets/layout.h"

class QPushButton;

namespace lumora {

/// The frame of every dialog: a name, a caption and, for most, 确定 and 取消 under the content.
class Dialog : public QDialog {
    Q_OBJECT

public:
    /// Shows the dialog modally; true after 确定.
    bool ask() { return exec() == Accepted; }

    void accept() override;

protected:
    Dialog(const QString& name, const QString& caption, QWidget* parent);

    /// Lays out `content` above the buttons `b_ok` and `b_cancel`, with `beside_buttons` at their left.
    void set_content(const LayoutItem& content, const LayoutItem& beside_buttons = Space{0});

    /// Runs on 确定. The dialog stays open when this returns false or throws.
    virtual bool confirm() { return true; }

    /// Sets the first size, or as much of it as the screen has room for.
    void prefer_size(int width, int height);

    /// Opens in the middle of its owner. A dialog that is kept and shown again gives the keyboard to the control that
    /// had it when it was first shown, unless the program chose another since it was hidden.
    bool event(QEvent* event) override;

    QPushButton* b_ok = nullptr;
    QPushButton* b_cancel = nullptr;

private:
    void give_keyboard_as_at_first();

    bool shown_before_ = false;
    QPointer<QWidget> first_focus_;  ///< where the program put the keyboard before the dialog was first shown
    QPointer<QWidget> left_focus_;   ///< where it was when the dialog was last hidden
};

/// A window that is made on first use and then keeps its state. Its parent owns it.
template <typename Window>
class Lazy {
public:
    /// The window, made from `arguments` if it does not exist yet.
    template <typename... Arguments>
    Window& get(Arguments&&... arguments) {
        if (!window_) window_ = new Window(std::forward<Arguments>(arguments)...);
        return *window_;
    }

    /// Null until it is made.
    Window* existing() const { return window_; }

private:
    QPointer<Window> window_;
};

}  // namespace lumora
