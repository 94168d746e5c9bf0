#include "widgets/input_dialogs.h"

#include <algorithm>

#include "platform/text.h"

namespace lumora {
namespace {

/// The frame of both one-line dialogs.
class LineDialog : public Dialog {
public:
    LineDialog(const QString& name, const QString& caption, QWidget* parent) : Dialog(name, caption, parent) {}

    std::optional<QString> ask_line(const LayoutItem& content, QLineEdit* field) {
        set_content(content);
        // Wide enough to show the text it starts with, up to a width that still fits a small screen.
        const QFontMetrics metrics = field->fontMetrics();
        const int text_width = metrics.horizontalAdvance(field->text()) + 4 * metrics.averageCharWidth();
        field->setMinimumWidth(std::clamp(text_width, 280, 720));
        field->selectAll();
        field->setFocus();
        return ask() ? std::optional(field->text()) : std::nullopt;
    }
};

}  // namespace

Tf_memo::Tf_memo(QWidget* parent) : Dialog("f_memo", "编辑", parent) {
    m_content->setLineWrapMode(QPlainTextEdit::NoWrap);
    l_hint->setWordWrap(true);
    set_content(Column{grow(m_content), l_hint});
    prefer_size(560, 420);
}

std::optional<QStringList> ask_lines(QWidget* parent, const QString& caption, const QStringList& lines) {
    Tf_memo f_memo(parent);
    f_memo.setWindowTitle(caption);
    f_memo.m_content->setPlainText(lines.join('\n'));
    return f_memo.ask() ? std::optional(split_lines(f_memo.m_content->toPlainText())) : std::nullopt;
}

std::optional<QString> ask_edit(QWidget* parent, const QString& caption, const QString& prompt, const QString& text) {
    QLineEdit* edit1 = line_edit("edit1", text);
    return LineDialog("f_edit", caption, parent).ask_line(Row{label("label1", prompt), grow(edit1)}, edit1);
}

std::optional<QString> ask_text(QWidget* parent, const QString& caption, const QString& prompt, const QString& text) {
    QLineEdit* e_text = line_edit("e_text", text);
    return LineDialog("f_text", caption, parent).ask_line(Column{label("l_text", prompt), e_text}, e_text);
}

}  // namespace lumora
