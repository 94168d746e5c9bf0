#include "support/user.h"

#include <gtest/gtest.h>

#include <QDesktopServices>
#include <QDir>
#include <QFileDialog>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QStackedWidget>
#include <QTest>
#include <QTimer>

namespace lumora {
namespace {

const QStringList opened_schemes{"file", "http", "https"};

template <typename Control>
Control& usable(Control& control) {
    if (!control.isVisible() || !control.isEnabled()) {
        throw std::logic_error(control.objectName().toStdString() + " is hidden or disabled");
    }
    return control;
}

void enter_text(QLineEdit& field, const QString& text) {
    field.selectAll();
    QTest::keyClick(&field, Qt::Key_Delete);
    field.setCursorPosition(0);
    if (text.isEmpty()) return;
    // One event with the whole text, as an input method sends it.
    QInputMethodEvent typed;
    typed.setCommitString(text);
    QApplication::sendEvent(&field, &typed);
}

QPoint point_of_cell(QAbstractItemView& view, int row, int column) {
    const QModelIndex index = view.model()->index(row, column);
    if (!index.isValid()) throw std::logic_error(view.objectName().toStdString() + " has no such cell");
    QApplication::processEvents();
    view.scrollTo(index);
    return view.visualRect(index).intersected(view.viewport()->rect()).center();
}

}  // namespace

QObject* find_object(const QObject& root, const QString& name) {
    const QList<QObject*> found = root.findChildren<QObject*>(name);
    if (found.isEmpty()) throw std::logic_error("no control named " + name.toStdString());
    const auto shown = std::ranges::find_if(
        found, [](QObject* object) { return object->isWidgetType() && static_cast<QWidget*>(object)->isVisible(); });
    return shown != found.end() ? *shown : found.first();
}

void click(const QObject& root, const QString& name) {
    if (auto* action = qobject_cast<QAction*>(find_object(root, name))) return usable(*action).trigger();
    usable(find<QAbstractButton>(root, name)).click();
}

void click_hidden(const QObject& root, const QString& name) {
    // Qt counts a hidden menu item as disabled.
    if (auto* action = qobject_cast<QAction*>(find_object(root, name))) return emit action->triggered();
    find<QAbstractButton>(root, name).click();
}

void type_into(const QObject& root, const QString& name, const QString& text) {
    QWidget& control = usable(find<QWidget>(root, name));
    if (auto* memo = qobject_cast<QPlainTextEdit*>(&control)) {
        memo->selectAll();
        memo->insertPlainText(text);
    } else if (auto* spin = qobject_cast<QAbstractSpinBox*>(&control)) {
        spin->findChild<QLineEdit*>()->setText(text);
        spin->interpretText();
    } else if (auto* combo = qobject_cast<QComboBox*>(&control); combo && combo->isEditable()) {
        enter_text(*combo->lineEdit(), text);
    } else {
        enter_text(find<QLineEdit>(root, name), text);
    }
}

void choose(const QObject& root, const QString& name, const QString& item) {
    QComboBox& combo = usable(find<QComboBox>(root, name));
    const int index = combo.findText(item);
    if (index < 0) throw std::logic_error((name + " does not offer " + item).toStdString());
    combo.setCurrentIndex(index);
    emit combo.activated(index);
    emit combo.textActivated(item);
}

void click_row(const QObject& root, const QString& name, int row, int column) {
    auto& view = usable(find<QAbstractItemView>(root, name));
    QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, point_of_cell(view, row, column));
}

void double_click_row(const QObject& root, const QString& name, int row, int column) {
    click_row(root, name, row, column);
    auto& view = find<QAbstractItemView>(root, name);
    QTest::mouseDClick(view.viewport(), Qt::LeftButton, {}, point_of_cell(view, row, column));
}

void open_page(const QObject& root, const QString& name) {
    for (QWidget* page = &find<QWidget>(root, name); page && page != &root; page = page->parentWidget()) {
        auto* stack = qobject_cast<QStackedWidget*>(page->parentWidget());
        if (auto* tabs = stack ? qobject_cast<QTabWidget*>(stack->parentWidget()) : nullptr)
            tabs->setCurrentWidget(page);
    }
    QApplication::processEvents();
}

QString text_of(const QObject& root, const QString& name) {
    const QObject* control = find_object(root, name);
    for (const char* property : {"plainText", "currentText", "text"}) {
        if (const QVariant text = control->property(property); text.isValid()) return text.toString();
    }
    throw std::logic_error(name.toStdString() + " has no text");
}

QStringList row_of(const QObject& root, const QString& name, int row) {
    const QAbstractItemModel& model = *find<QAbstractItemView>(root, name).model();
    QStringList texts;
    for (int column = 0; column < model.columnCount(); ++column) texts << model.index(row, column).data().toString();
    return texts;
}

QStringList column_of(const QObject& root, const QString& name, int column) {
    const QAbstractItemModel& model = *find<QAbstractItemView>(root, name).model();
    QStringList texts;
    for (int row = 0; row < model.rowCount(); ++row) texts << model.index(row, column).data().toString();
    return texts;
}

void screenshot(QWidget& window, const QString& name) {
    QApplication::processEvents();
    const QPixmap picture = window.grab();
    const QString folder = qEnvironmentVariable("LUMORA_SHOTS");
    if (!folder.isEmpty() && QDir().mkpath(folder)) picture.save(folder + '/' + name + ".png");
}

User::User() {
    qApp->installEventFilter(this);
    for (const QString& scheme : opened_schemes) QDesktopServices::setUrlHandler(scheme, this, "open_url");
}

User::~User() {
    for (const QString& scheme : opened_schemes) QDesktopServices::unsetUrlHandler(scheme);
    if (testing::Test::HasFailure()) return;
    EXPECT_EQ(messages_, QStringList()) << "messages that the test did not take";
    EXPECT_TRUE(answers_.empty()) << "an announced question was not asked";
    EXPECT_TRUE(files_.empty()) << "an announced file dialog did not open";
    for (const auto& dialog : dialogs_) ADD_FAILURE() << dialog.first.toStdString() << " did not open";
}

void User::in_dialog(const QString& name, std::function<void(QDialog&)> work) {
    dialogs_.emplace_back(name, std::move(work));
}

bool User::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::Show || event->spontaneous()) return false;
    if (auto* dialog = qobject_cast<QDialog*>(watched); dialog && dialog->isWindow() && dialog->isModal()) {
        QTimer::singleShot(0, this, [this, shown = QPointer(dialog)] {
            if (shown && shown->isVisible()) attend(*shown);
        });
    }
    return false;
}

void User::attend(QDialog& dialog) {
    const QPointer<QDialog> alive(&dialog);
    const std::string name = (dialog.objectName() + " " + dialog.windowTitle()).toStdString();
    try {
        if (!attend_as_announced(dialog)) {
            if (!otherwise) throw std::logic_error("not announced; messages: " + messages_.join('|').toStdString());
            otherwise(dialog);
        }
        if (alive && dialog.isVisible())
            throw std::logic_error("left open; messages: " + messages_.join('|').toStdString());
    } catch (const std::exception& error) {
        ADD_FAILURE() << name << ": " << error.what();
        if (alive) dialog.QDialog::done(QDialog::Rejected);
    }
}

bool User::attend_as_announced(QDialog& dialog) {
    const auto take_first = [](auto& queue) {
        auto first = std::move(queue.front());
        queue.pop_front();
        return first;
    };
    if (auto* box = qobject_cast<QMessageBox*>(&dialog)) {
        messages_ << (box->detailedText().isEmpty() ? box->text() : box->detailedText());
        auto pressed = QMessageBox::Ok;
        if (box->standardButtons() != QMessageBox::Ok) {
            if (answers_.empty()) return false;
            pressed = std::array{QMessageBox::Yes, QMessageBox::No, QMessageBox::Cancel}[int(take_first(answers_))];
        }
        if (!box->button(pressed)) throw std::logic_error("the box has no such answer");
        box->button(pressed)->click();
    } else if (auto* chooser = qobject_cast<QFileDialog*>(&dialog)) {
        if (files_.empty()) return false;
        const QString path = take_first(files_);
        chooser->findChild<QLineEdit*>("fileNameEdit")->setText(path);
        path.isEmpty() ? dialog.reject() : dialog.accept();
    } else {
        const auto announced =
            std::ranges::find(dialogs_, dialog.objectName(), [](auto& entry) { return entry.first; });
        if (announced == dialogs_.end()) return false;
        const auto work = std::move(announced->second);
        dialogs_.erase(announced);
        work(dialog);
    }
    return true;
}

}  // namespace lumora
