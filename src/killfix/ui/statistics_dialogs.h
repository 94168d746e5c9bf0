#pragma once

#include "killfix/statistics.h"
#include "killfix/ui/fields.h"
#include "killfix/ui/scheme_page.h"
#include "widgets/dialog.h"

namespace lumora::killfix {

/// A dialog that works on one page and writes statistics (tj) into a memo under its inputs.
class StatisticsDialog : public Dialog {
protected:
    StatisticsDialog(const QString& name, const QString& caption, SchemePage& page);

    void lay_out(const QString& title, const LayoutItem& inputs, const LayoutItem& buttons);
    QPushButton* save_button();

    /// Fields named <name>from and <name>to, for counts of 0..100.
    static RangeFields<QSpinBox> count_fields(const QString& name, int from);
    static RangeFields<QComboBox> scheme_fields(int to);

    SchemePage& page_;
    QPlainTextEdit* const m_tj = memo("m_tj");
    QPushButton* const b_starttj = button("b_starttj", "开始统计");
};

/// 多期统计: the numbers on which the formulas agreed in the last rows of the main-number kill.
class Tf_tdsh_tj : public StatisticsDialog {
public:
    explicit Tf_tdsh_tj(SchemePage& page);

    /// Shows the dialog modally, with the statistics for the inputs as they were left.
    void show_statistics();

private:
    void run();

    QSpinBox* const e_tjqs = spin_box("e_tjqs", 1, 100, 5);  ///< how many rows (qs)
    const RangeFields<QSpinBox> wanted_ = count_fields("e_tjcs_", 2);
};

/// 随机统计演绎: repeated (dc) statistics over random schemes of the main-number kill. Closing saves the schemes.
class Tf_tdsh_dctj : public StatisticsDialog {
public:
    Tf_tdsh_dctj(SchemePage& page, SchemeStore& store, Indicators& indicators);

    void done(int result) override;

private:
    void run();
    bool proceed(int scheme);
    const Analysis& analyse_anew(int scheme);

    SchemeStore& store_;
    bool stop_requested = false;

    const RangeFields<QComboBox> schemes_ = scheme_fields(5);
    QComboBox* const cb_gsgs = number_combo("cb_gsgs", 1, 60, 60);  ///< the formula count
    QSpinBox* const e_cs = spin_box("e_cs", 0, 100, 5);             ///< repetitions
    QSpinBox* const e_tjqs = spin_box("e_tjqs", 1, 100, 1);         ///< how many rows
    const std::array<RangeFields<QSpinBox>, 3> passes_{count_fields("e_1_cs", 8), count_fields("e_2_cs", 1),
                                                       count_fields("e_3_cs", 2)};
    QLineEdit* const cb_gszb = read_only(line_edit("cb_gszb", "z_hw                    和尾"));  ///< the indicator
    QPushButton* const b_stop = button("b_stop", "停止统计");
};

/// 多方案统计: how frequently (pl) the schemes of the self-defined kill single out each value.
class Tf_sh_pltj : public StatisticsDialog {
public:
    Tf_sh_pltj(SchemePage& page, Indicators& indicators);

private:
    SchemeFrequencies gather();
    void show_history();

    Indicators& indicators_;

    const RangeFields<QComboBox> schemes_ = scheme_fields(scheme_count);
    QComboBox* const cb_gsgs = number_combo("cb_gsgs", 1, indicator_scheme_capacity, 10);  ///< the formula count
    QLineEdit* const e_tjq = number_edit("e_tjq", "5");                                    ///< how many rows
    QRadioButton* const rb_tjcs = radio("rb_tjcs", {}, true);                              ///< by the wanted counts
    const RangeFields<QSpinBox> wanted_ = count_fields("e_tjcs_", 2);
    QRadioButton* const rb_onlyhighest = radio("rb_onlyhighest", "只统计方案中最高频率的号");
};

}  // namespace lumora::killfix
