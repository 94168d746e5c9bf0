// Stands for a chat program: `chat_window TITLE`.
// It prints "ready" once it is minimised, and then a line for each send key, with the text it held.

#include <QApplication>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <cstdio>

namespace {

void report(const QString& line) {
    std::puts(qUtf8Printable(line));
    std::fflush(stdout);
}

class ChatWindow : public QPlainTextEdit {
protected:
    void keyPressEvent(QKeyEvent* event) override {
        if (event->key() != Qt::Key_Return && event->key() != Qt::Key_S) return QPlainTextEdit::keyPressEvent(event);
        report(QKeySequence(event->keyCombination()).toString() + ' ' + toPlainText().replace('\n', '/'));
        clear();
    }

    void changeEvent(QEvent* event) override {
        QPlainTextEdit::changeEvent(event);
        if (event->type() != QEvent::ActivationChange || ready_) return;
        if (isActiveWindow()) {
            showMinimized();
        } else {
            ready_ = true;
            report("ready");
        }
    }

private:
    bool ready_ = false;
};

}  // namespace

int main(int argc, char** argv) {
    const QApplication application(argc, argv);
    ChatWindow window;
    window.setWindowTitle(QApplication::arguments().value(1));
    window.show();
    return QApplication::exec();
}
