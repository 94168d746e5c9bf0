#pragma once

#include "core/core.h"
#include "widgets/controls.h"
#include "widgets/dialog.h"

namespace lumora::maintenance {

/// Shows which original numbers the ranks of a draw stand for (dyz).
class Tf_dyz : public Dialog {
public:
    Tf_dyz(const Core& core, QWidget* parent);

private:
    void show_ranking();

    const Core& core_;
    QComboBox* const cb_draw = combo_box("cb_draw");
    QPlainTextEdit* const m_ranking = memo("m_ranking");
};

/// The conditions of a search among the transformations (bh).
class Tf_bh_search_set : public Dialog {
public:
    explicit Tf_bh_search_set(QWidget* parent);

    /// Offers the draws of `working_set`; the two slant features are hidden without `with_slants`.
    void prepare(const t_s_dm& working_set, bool with_slants);

protected:
    bool confirm() override;

private:
    QCheckBox* const cb_zx = check_box("cb_zx", "左斜");
    QCheckBox* const cb_yx = check_box("cb_yx", "右斜");
    QComboBox* const combo_qsfrom = combo_box("combo_qsfrom");
    QComboBox* const combo_qsto = combo_box("combo_qsto");
};

}  // namespace lumora::maintenance
