#include "widgets/controls.h"

#include <QAbstractScrollArea>
#include <QListView>

#include "platform/code_page.h"
#include "platform/text.h"
#include "platform/ui/boxes.h"
#include "widgets/tab_bar.h"

namespace lumora {
namespace {

/// Says, once the edit is over, that `lacking` was kept out of `edit`.
void tell_kept_out(QWidget* edit, const QString& lacking) {
    const QString text = QString("程序的文件使用GBK编码（代码页936），无法保存“%1”，已从输入中去掉。").arg(lacking);
    QMetaObject::invokeMethod(
        edit, [edit, text] { show_message(edit, text); }, Qt::QueuedConnection);
}

}  // namespace

void keep_storable(QLineEdit* edit) {
    QObject::connect(edit, &QLineEdit::textEdited, edit, [edit](const QString& text) {
        const QString lacking = unstorable_characters(text);
        if (lacking.isEmpty()) return;
        const qsizetype cursor = storable_part(QStringView(text).first(edit->cursorPosition())).size();
        edit->setText(storable_part(text));
        edit->setCursorPosition(int(cursor));
        tell_kept_out(edit, lacking);
    });
}

Memo::Memo() {
    setTabChangesFocus(true);
    connect(this, &QPlainTextEdit::textChanged, this, &Memo::blankness_may_have_changed);
}

void Memo::changeEvent(QEvent* event) {
    MarksFocusWhenBlank::changeEvent(event);
    // Making a memo read-only leaves its text selectable by the mouse alone, and without a caret.
    if (event->type() == QEvent::ReadOnlyChange && isReadOnly())
        setTextInteractionFlags(textInteractionFlags() | Qt::TextSelectableByKeyboard);
}

void Memo::keyPressEvent(QKeyEvent* event) {
    keeping_storable([&] { MarksFocusWhenBlank::keyPressEvent(event); });
}

void Memo::inputMethodEvent(QInputMethodEvent* event) {
    keeping_storable([&] { MarksFocusWhenBlank::inputMethodEvent(event); });
}

void Memo::insertFromMimeData(const QMimeData* source) {
    keeping_storable([&] { MarksFocusWhenBlank::insertFromMimeData(source); });
}

void Memo::dropEvent(QDropEvent* event) {
    // A drop inserts within an edit block of its own, which tells of its change only once the drop is over.
    keeping_storable([&] { QPlainTextEdit::dropEvent(event); });
}

void Memo::keeping_storable(const std::function<void()>& edit) {
    // Where the edit added text, as the document now counts: from the first change to the end of the last.
    int from = -1, to = -1;
    const auto added = connect(document(), &QTextDocument::contentsChange, this, [&](int at, int removed, int count) {
        from = from < 0 ? at : std::min(from, at);
        to = std::max(to < 0 ? 0 : to + count - removed, at + count);
    });
    edit();
    disconnect(added);
    if (from < 0) return;
    to = std::clamp(to, from, document()->characterCount() - 1);
    QString text;  // as the document holds it, but with line ends where it ends a block
    for (int at = from; at < to; ++at) {
        const QChar character = document()->characterAt(at);
        text += character == QChar::ParagraphSeparator ? QChar(u'\n') : character;
    }
    const QString lacking = unstorable_characters(text);
    if (lacking.isEmpty()) return;
    QTextCursor range(document());
    // One step with the edit that added the characters, so that no undo brings them back.
    range.joinPreviousEditBlock();
    for (qsizetype end = text.size(); end > 0;) {
        // A character beyond the basic plane takes two places.
        const qsizetype start =
            end > 1 && text[end - 1].isLowSurrogate() && text[end - 2].isHighSurrogate() ? end - 2 : end - 1;
        if (!unstorable_characters(QStringView(text).sliced(start, end - start)).isEmpty()) {
            range.setPosition(from + int(start));
            range.setPosition(from + int(end), QTextCursor::KeepAnchor);
            range.removeSelectedText();
        }
        end = start;
    }
    range.endEditBlock();
    tell_kept_out(this, lacking);
}

QComboBox* typable(QComboBox* combo, int characters) {
    combo->setEditable(true);
    keep_storable(combo->lineEdit());
    combo->setCompleter(nullptr);  // it would turn a typed "2" into a longer number
    combo->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    combo->setMinimumContentsLength(characters);
    return combo;
}

QPushButton* button(const QString& name, const QString& caption) {
    auto* control = named(name, new QPushButton(caption));
    control->setAutoDefault(false);  // Enter belongs to a dialog's 确定
    return control;
}

QLabel* label(const QString& name, const QString& text) {
    auto* control = named(name, new QLabel(text));
    control->setTextFormat(Qt::PlainText);
    return control;
}

QCheckBox* check_box(const QString& name, const QString& caption, bool checked) {
    auto* control = named(name, new QCheckBox(caption));
    control->setChecked(checked);
    return control;
}

QRadioButton* radio(const QString& name, const QString& caption, bool checked) {
    auto* control = named(name, new QRadioButton(caption));
    control->setChecked(checked);
    return control;
}

QLineEdit* line_edit(const QString& name, const QString& text) {
    auto* control = named(name, new QLineEdit(text));
    control->setMaxLength(std::numeric_limits<int>::max() / 2);  // a generated formula outgrows the default
    keep_storable(control);
    return control;
}

QSpinBox* spin_box(const QString& name, int low, int high, int value) {
    auto* control = named(name, new QSpinBox);
    control->setRange(low, high);
    control->setValue(value);
    control->setKeyboardTracking(false);  // a half-typed number is no change yet
    return control;
}

QComboBox* combo_box(const QString& name, const QStringList& items, int index) {
    auto* control = named(name, new QComboBox);
    // A list of draw numbers is long: do not measure every line of it.
    auto* list = new QListView;
    list->setUniformItemSizes(true);
    control->setView(list);
    control->setMaxVisibleItems(20);
    control->setInsertPolicy(QComboBox::NoInsert);
    control->addItems(items);
    control->setCurrentIndex(index);
    return control;
}

QComboBox* number_combo(const QString& name, int low, int high, int value) {
    QStringList items;
    for (int number = low; number <= high; ++number) items << QString::number(number);
    return combo_box(name, items, value - low);
}

QComboBox* typed_number_combo(const QString& name, int low, int high, int value) {
    return typable(number_combo(name, low, high, value));
}

QListWidget* list_box(const QString& name) {
    return named(name, new MarksItemFocusWhenBlank<QListWidget>);
}

QPlainTextEdit* memo(const QString& name) {
    return named(name, new Memo);
}

QTabWidget* tabs(const QString& name) {
    return new TabPages(name);
}

QWidget* add_page(QTabWidget* tabs, const QString& name, const QString& caption, QWidget* page) {
    tabs->addTab(named(name, page), caption);
    return page;
}

QAction* add_action(QMenu* menu, const QString& name, const QString& caption) {
    return named(name, menu->addAction(caption));
}

QMenu* context_menu(const QString& name, QWidget* widget) {
    auto* menu = named(name, new QMenu(widget));
    widget->setContextMenuPolicy(Qt::CustomContextMenu);
    QObject::connect(widget, &QWidget::customContextMenuRequested, menu, [menu, widget](const QPoint& at) {
        const auto* area = qobject_cast<QAbstractScrollArea*>(widget);
        menu->popup((area ? area->viewport() : widget)->mapToGlobal(at) + QPoint(5, 0));
    });
    return menu;
}

int int_of(const QLineEdit* edit) {
    return to_int(edit->text());
}

int int_of(const QComboBox* combo) {
    return to_int(combo->currentText());
}

QStringList lines_of(const QListWidget* list) {
    QStringList lines;
    for (int row = 0; row < list->count(); ++row) lines << list->item(row)->text();
    return lines;
}

int selected_line(const QListWidget* list) {
    return list->selectedItems().isEmpty() ? -1 : list->currentRow();
}

void set_text_colour(QWidget* widget, const QColor& colour) {
    QPalette palette = widget->palette();
    for (const auto group : {QPalette::Active, QPalette::Inactive}) {
        for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
            palette.setColor(group, role, colour);
        }
    }
    widget->setPalette(palette);
}

void set_background(QWidget* widget, const QColor& colour) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, colour);
    palette.setColor(QPalette::Base, colour);
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}

}  // namespace lumora
