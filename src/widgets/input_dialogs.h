#pragma once

#include <optional>

#include "widgets/controls.h"
#include "widgets/dialog.h"

namespace lumora {

/// Edits a text of several lines.
class Tf_memo : public Dialog {
public:
    explicit Tf_memo(QWidget* parent);

    QPlainTextEdit* const m_content = memo("m_content");
    QLabel* const l_hint =
        label("l_hint", "提示：增加项目请另起一行，删除项目则将其所在行去除，修改项目在其所在行修改。");
};

/// Asks for several lines in a `Tf_memo`; nothing after 取消.
std::optional<QStringList> ask_lines(QWidget* parent, const QString& caption, const QStringList& lines);

/// Asks for one line, with the prompt beside the field (the dialog f_edit); nothing after 取消.
std::optional<QString> ask_edit(QWidget* parent, const QString& caption, const QString& prompt,
                                const QString& text = {});

/// Asks for one line, with the prompt above the field (the dialog f_text); nothing after 取消.
std::optional<QString> ask_text(QWidget* parent, const QString& caption, const QString& prompt = "文本内容",
                                const QString& text = {});

}  // namespace lumora
