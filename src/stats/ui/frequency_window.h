#pragma once

#include "core/game.h"
#include "widgets/controls.h"
#include "widgets/dialog.h"

namespace lumora::stats {

/// Counts (tj) the numbers (hm) in a pasted text. It stands beside the main window, so it has no parent.
class Tf_hmtj : public Dialog {
public:
    explicit Tf_hmtj(const Game& game);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void count_numbers();

    const Game& game_;

    QLineEdit* e_qzfrom = line_edit("e_qzfrom");
    QLineEdit* e_qzto = line_edit("e_qzto");
    QPlainTextEdit* m_numbers = memo("m_numbers");
    QPlainTextEdit* m_result = memo("m_result");
    QPushButton* b_count = button("b_count", "开始统计");
    QPushButton* b_close = button("b_close", "关闭");
};

}  // namespace lumora::stats
