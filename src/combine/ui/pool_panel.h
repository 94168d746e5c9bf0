#pragma once

#include <QWidget>

#include "combine/combine.h"
#include "widgets/controls.h"

namespace lumora {

/// Shows and picks the pool (kxhm) and the bankers (dm) of the main numbers (zq) or of the special numbers (fq).
class PoolPanel : public QWidget {
public:
    PoolPanel(Combine& combine, IndicatorArea area);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void show_numbers();
    void pick(NumberFlags& flags);

    Combine& combine_;
    const bool is_special_;
    NumberFlags& pool_;
    NumberFlags& bankers_;
    QPushButton* const b_pool = button(is_special_ ? "b_fqkxhm" : "b_zqkxhm", "可选号码");
    QPushButton* const b_bankers = button(is_special_ ? "b_fqdm" : "b_zqdm", "胆  码");
    QPlainTextEdit* const m_pool = memo(is_special_ ? "m_fqkxhm" : "m_zqkxhm");
    QPlainTextEdit* const m_bankers = memo(is_special_ ? "m_fqdm" : "m_zqdm");
};

}  // namespace lumora
