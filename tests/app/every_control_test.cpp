// Opens every window and presses everything in it, on every shipped game with no, one and many draws.

#include <QFileDialog>
#include <QMessageBox>
#include <QRegularExpression>
#include <QScreen>

#include "app/program_test.h"

namespace lumora::app {
namespace {

/// Presses each control once, and goes on into the dialogs that come up.
class Explorer {
public:
    Explorer(User& user, QString scratch_folder) : user_(user), scratch_folder_(std::move(scratch_folder)) {
        user.otherwise = [this](QDialog& dialog) { attend(dialog); };
        // A search runs until it is told to stop.
        QObject::connect(&stopper_, &QTimer::timeout, [] { press_stop_buttons(); });
        stopper_.start(200);
    }
    ~Explorer() { user_.otherwise = nullptr; }

    /// Presses a control, and again for as long as that leads to controls not pressed yet.
    void press_repeatedly(QObject* control) {
        const QPointer<QObject> alive(control);
        for (qsizetype before = -1; alive && before != pressed_.size();) {
            before = pressed_.size();
            press(control);
        }
    }

    void explore(QWidget& root) {
        for (bool more = true; more && root.isVisible();) {
            QObject* control = next_control(root);
            if (control) press_repeatedly(control);
            more = control || turn_page(root);
        }
    }

    qsizetype pressed_count() const { return pressed_.size(); }

private:
    static QString path_of(const QObject* object) {
        QString path = object->property("text").toString().left(object->objectName().isEmpty() ? 20 : 0);
        for (; object; object = object->parent()) {
            path.prepend(object->objectName() + '/');
            if (qobject_cast<const QDialog*>(object)) break;
        }
        return path;
    }

    static void press_stop_buttons() {
        for (QWidget* widget : QApplication::allWidgets()) {
            auto* button = qobject_cast<QAbstractButton*>(widget);
            if (button && button->isVisible() &&
                button->text().remove(' ').contains(QRegularExpression("停止|暂停|中止")))
                button->click();
        }
    }

    /// The buttons and menu items that can be used now; those that may close the window come last.
    static QObjectList usable_controls(QWidget& root) {
        QObjectList controls, closing;
        for (QAbstractButton* button : root.findChildren<QAbstractButton*>()) {
            const auto* push = qobject_cast<QPushButton*>(button);
            if (!button->isVisible() || !button->isEnabled() || button->window() != root.window() ||
                (push && push->menu()))
                continue;
            (button->text().contains(QRegularExpression("确定|取消|关闭|返回|退出")) ? closing : controls) << button;
        }
        for (const QMenu* menu : root.findChildren<QMenu*>()) {
            const QWidget* owner = menu->parentWidget();
            while (qobject_cast<const QMenu*>(owner)) owner = owner->parentWidget();
            if (!owner->isVisible() || owner->window() != root.window()) continue;
            for (QAction* action : menu->actions()) {
                if (action->isEnabled() && !action->menu() && !action->isSeparator()) controls << action;
            }
        }
        return controls << closing;
    }

    QObject* next_control(QWidget& root) {
        for (QObject* control : usable_controls(root)) {
            if (!pressed_.contains(path_of(control))) return pressed_.insert(path_of(control)), control;
        }
        return nullptr;
    }

    /// Turns to a page not seen yet, inner ones first.
    bool turn_page(QWidget& root) {
        auto books = root.findChildren<QTabWidget*>();
        std::ranges::reverse(books);
        for (QTabWidget* book : books) {
            if (!book->isVisible() || book->window() != root.window()) continue;
            pressed_.insert(path_of(book->currentWidget()));
            for (int page = 0; page < book->count(); ++page) {
                if (!book->isTabVisible(page) || pressed_.contains(path_of(book->widget(page)))) continue;
                book->setCurrentIndex(page);
                screenshot(*root.window(), root.objectName() + '-' + book->widget(page)->objectName());
                return true;
            }
        }
        return false;
    }

    /// Without a button group, a radio button's partners are all those below its parent, however deep they lie. With
    /// none, or with those of another choice among them, it could never be switched off again.
    static void expect_partners(const QAbstractButton& button) {
        if (!qobject_cast<const QRadioButton*>(&button) || button.group()) return;
        EXPECT_GT(button.parent()->findChildren<QRadioButton*>(Qt::FindDirectChildrenOnly).size(), 1)
            << path_of(&button).toStdString() << " stands alone";
        for (const QRadioButton* partner : button.parent()->findChildren<QRadioButton*>()) {
            EXPECT_TRUE(partner->group() || partner->parent() == button.parent())
                << path_of(&button).toStdString() << " competes with " << path_of(partner).toStdString();
        }
    }

    void press(QObject* control) {
        const QString path = path_of(control);
        if (auto* action = qobject_cast<QAction*>(control)) {
            // Qt counts a hidden menu item as disabled, and would not trigger it.
            action->isVisible() ? action->trigger() : emit action->triggered();
        } else if (auto* button = qobject_cast<QAbstractButton*>(control); button->isVisible()) {
            expect_partners(*button);
            button->click();
        }
        QApplication::processEvents();
        // What the program means to tell its users, it tells them in Chinese.
        for (const QString& message : user_.take_messages()) {
            EXPECT_TRUE(message.contains(QRegularExpression("\\p{Han}")))
                << path.toStdString() << ": " << message.toStdString();
        }
    }

    void attend(QDialog& dialog) {
        if (auto* box = qobject_cast<QMessageBox*>(&dialog)) return box->button(QMessageBox::Yes)->click();
        if (auto* chooser = qobject_cast<QFileDialog*>(&dialog);
            chooser && chooser->acceptMode() == QFileDialog::AcceptSave) {
            chooser->findChild<QLineEdit*>("fileNameEdit")->setText(scratch_folder_ + "saved");
            return dialog.accept();
        }
        if (!dialog.objectName().startsWith('Q') && open_dialogs_.count(dialog.objectName()) == 0) {
            const QSize room = dialog.screen()->size();
            EXPECT_TRUE(dialog.width() <= room.width() && dialog.height() <= room.height())
                << dialog.objectName().toStdString() << " does not fit";
            if (!pressed_.contains(dialog.objectName())) screenshot(dialog, dialog.objectName());
            pressed_.insert(dialog.objectName());
            open_dialogs_ << dialog.objectName();
            explore(dialog);
            open_dialogs_.removeLast();
        }
        if (dialog.isVisible()) dialog.reject();
    }

    User& user_;
    QString scratch_folder_;
    QSet<QString> pressed_;
    QStringList open_dialogs_;
    QTimer stopper_;
};

class EveryControl : public ProgramTest, public testing::WithParamInterface<std::tuple<int, int>> {};

TEST_P(EveryControl, WorksOrSaysWhyNot) {
    qputenv("PATH", {});  // no calculator is to start
    install(SampleGame(std::get<0>(GetParam())), std::get<1>(GetParam()));
    launch();
    {
        Explorer explorer(user, path(""));
        auto& dock = find<QStackedWidget>(window(), "p_dock");
        for (const QAction* menu : window().menuBar()->actions()) {
            for (QAction* item : menu->menu()->actions()) {
                // Emptying the draws would leave the later windows nothing to work on. The predictions window is
                // offered to nobody, but is built all the same.
                if (!item->isVisible() && item->objectName() != "n_predict") continue;
                if (item->objectName() == "n_gxsjq") continue;
                explorer.press_repeatedly(item);
                screenshot(window(), item->objectName());
                explorer.explore(*dock.currentWidget());
            }
        }
        explorer.press_repeatedly(find_object(window(), "n_gxsjq"));
        for (QDialog* beside : window().findChildren<QDialog*>()) explorer.explore(*beside);
        EXPECT_GT(explorer.pressed_count(), 300);
    }
    relaunch();
}

INSTANTIATE_TEST_SUITE_P(
    Games, EveryControl, testing::Combine(testing::Range(0, sample_game_count), testing::Values(0, 1, 500)),
    [](const auto& info) {
        return QString("type%1_%2_draws").arg(std::get<0>(info.param)).arg(std::get<1>(info.param)).toStdString();
    });

}  // namespace
}  // namespace lumora::app
