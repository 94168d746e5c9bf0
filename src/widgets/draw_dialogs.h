#pragma once

#include "core/core.h"
#include "widgets/controls.h"
#include "widgets/dialog.h"
#include "widgets/number_fields.h"

namespace lumora {

/// Edits (xg) a draw or a bet (zh). The caller fills, shows and hides the fields and reads them back.
class Tf_xgzh : public Dialog {
public:
    explicit Tf_xgzh(QWidget* parent);

    /// Shows or hides the three fields with their labels.
    void show_fields(bool draw_number, bool main_numbers, bool special_numbers);

    /// Runs on 确定, when set; the dialog stays open with what was typed when it throws.
    std::function<void()> check;

    QLabel* const l_qs = label("l_qs", "期数");
    QLabel* const l_zh = label("l_zh", "开奖号");
    QLabel* const l_spec = label("l_spec", "蓝号");
    DrawNumberField* const e_qs = new DrawNumberField("e_qs");
    NumbersField* const e_zh = new NumbersField("e_zh", 9);
    NumbersField* const e_spec = new NumbersField("e_spec", 1);

protected:
    bool confirm() override;
    void showEvent(QShowEvent* event) override;
};

/// Asks for the draw to check bets against, and fills in its numbers when the working set knows them.
class Tf_checkreward : public Dialog {
public:
    /// The fields and labels are those of the current play-way.
    Tf_checkreward(const Core& core, QWidget* parent);

    DrawNumberField* const me_qs = new DrawNumberField("me_qs");
    QLabel* const l_zh = label("l_zh", "红号:");
    QLabel* const l_spec = label("l_spec", "蓝号:");
    NumbersField* const e_zh = new NumbersField("e_zh", 6);
    NumbersField* const e_spec = new NumbersField("e_spec", 1);

private:
    void fill_in_draw();

    const Core& core_;
};

/// Picks a draw number (qh) of the working set; the last is preselected.
class Tf_qh : public Dialog {
public:
    Tf_qh(const t_s_dm& working_set, QWidget* parent);

    /// The record number of the chosen draw; nothing after cancelling. A typed number that is no draw is refused.
    std::optional<int> ask_record();

    QComboBox* const cb_qh = combo_box("cb_qh");

protected:
    bool confirm() override;

private:
    std::optional<int> chosen_record() const;

    const t_s_dm& working_set_;
};

/// Lists the draw numbers of `draws` in a combo box and selects the last.
void fill_draw_numbers(QComboBox* combo, std::span<const draw_record> draws);

}  // namespace lumora
