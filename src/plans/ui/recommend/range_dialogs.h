#pragma once

#include <optional>

#include "plans/recommend/seed_search.h"
#include "widgets/controls.h"
#include "widgets/dialog.h"

namespace lumora::plans {

/// The indices of two draws, the earlier first.
using DrawIndexRange = std::pair<int, int>;

/// A dialog that begins with a range of draws.
class DrawRangeDialog : public Dialog {
protected:
    DrawRangeDialog(const QString& name, const QString& caption, QWidget* parent);
    LayoutItem range_row() const { return Row{"期数范围：从", cb_from, "到", cb_to, l_zs, Stretch{}}; }
    /// Offers the draws and selects the last five. Throws when there are none.
    void offer(std::span<const draw_record> draws);
    DrawIndexRange range() const;

    QComboBox* const cb_from = combo_box("cb_from");
    QComboBox* const cb_to = combo_box("cb_to");

private:
    QLabel* const l_zs = label("l_zs");
};

/// Asks for the range (fw) of a history check.
class Tf_history_check_fw : public DrawRangeDialog {
public:
    explicit Tf_history_check_fw(QWidget* parent);
    /// Shows the dialog modally; nothing after 取消.
    std::optional<DrawIndexRange> ask_range(std::span<const draw_record> draws);
};

/// Sets one condition for optimising a single-bet recommendation (dztj), or a multiple one.
class Tf_dztj_set : public DrawRangeDialog {
public:
    Tf_dztj_set(const Core& core, QWidget* parent);
    /// Shows the dialog modally; nothing after 取消.
    std::optional<recommendation_condition> ask_condition(std::span<const draw_record> draws);

private:
    void offer_hits();

    const Core& core_;
    QString last_from_;
    QString last_to_;
    QLabel* const l_hmzc = label("l_hmzc");
    QComboBox* const cb_hmzc = combo_box("cb_hmzc");  ///< hits among the main numbers
    QLabel* const l_lmzc = label("l_lmzc");
    QComboBox* const cb_lmzc = combo_box("cb_lmzc");  ///< hits among the special numbers
    QLabel* const l_lmzc_unit = label("l_lmzc_unit", "个");
    QComboBox* const cb_tj_sign = combo_box("cb_tj_sign", {">=", "<="});
    QSpinBox* const e_tj_zs = spin_box("e_tj_zs", 0, 99'999'999, 2);
};

}  // namespace lumora::plans
