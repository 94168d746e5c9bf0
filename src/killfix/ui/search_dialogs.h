#pragma once

#include <QElapsedTimer>
#include <QProgressBar>
#include <QTimer>

#include "killfix/formula_search.h"
#include "killfix/scheme_store.h"
#include "killfix/ui/fields.h"
#include "widgets/dialog.h"
#include "widgets/held_controls.h"

namespace lumora::killfix {

/// What the two searches share: the scope, and a run that tries candidates between the window's events.
class SearchDialog : public Dialog {
public:
    /// Also stops a run.
    void done(int result) override;

protected:
    SearchDialog(const QString& name, const QString& caption, const QString& lowest_accuracy_name, SchemeStore& store,
                 QWidget* parent);

    /// Before each showing: whose formulas are wanted.
    void prepare(const Subject& subject);
    /// Fills in the values that the subject's formulas should yield, and the accuracy wanted of them.
    void preset_targets(int lowest_accuracy);
    /// Shows nothing where the runs of misses were not limited.
    void show_miss_run(std::optional<int> longest);
    /// The rows for the scope, around the row that chooses the indicator.
    Column scope_rows(const QString& accuracy_caption, const LayoutItem& indicator_row);
    void lay_out(const LayoutItem& inputs, const LayoutItem& outputs, QPushButton* start_button);
    /// Throws for a field that holds no fitting number.
    SearchScope entered_scope(const QString& indicator) const;

    bool is_running() const { return timer_.isActive(); }
    void set_running(bool running);

    /// Reads the inputs and sets the search running.
    virtual void start() = 0;
    /// False when the search is over.
    virtual bool try_candidate() = 0;
    /// Shows that a run has started or stopped.
    virtual void show_state() = 0;

    SchemeStore& store_;
    /// Disabled during a run.
    QList<QWidget*> inputs_;
    const RangeFields<QLineEdit> accuracy_;
    QLabel* const e_contwrong = label("e_contwrong");  ///< the longest run of misses that was found
    QPushButton* const b_apply = button("b_apply", "应用");

private:
    void tick();

    Subject subject_;
    QTimer timer_;
    HeldControls held_{nullptr, {}};  ///< the inputs and 应用, with the start button as the holder
    const RangeFields<QLineEdit> values_{number_edit("e_qzfrom", "1"), number_edit("e_qzto", "10")};
    const RangeFields<QComboBox> draws_{typable(combo_box("cb_ssfw_from"), 8), typable(combo_box("cb_ssfw_to"), 8)};
    QLineEdit* const e_hsqs = number_edit("e_hsqs", "6");  ///< how many draws (qs) a formula looks back
};

/// Searches for one quick formula (gs) that reaches a target accuracy.
class Tf_searchgs : public SearchDialog {
public:
    Tf_searchgs(SchemeStore& store, QWidget* parent);

    /// Shows the dialog modally; after 应用, the formula as a scheme holds it, if one was found.
    std::optional<QString> search(const Subject& subject, int lowest_accuracy);

private:
    void start() override;
    bool try_candidate() override;
    void show_state() override;

    std::optional<FormulaSearch> search_;
    /// What the targets were preset for. The user's own stay as long as that does not change.
    std::optional<std::pair<scheme_kind, ValueRange>> preset_for_;

    QComboBox* const cb_gszb = typable(combo_box("cb_gszb"), 20);  ///< the indicator
    QCheckBox* const cb_contwrong = check_box("cb_contwrong", "允许最大连错");
    QComboBox* const combo_contwrong = number_combo("combo_contwrong", 1, 20, 3);
    QCheckBox* const cb_quick = check_box("cb_quick", "加速", true);
    QLineEdit* const e_xdzql = read_only(line_edit("e_xdzql"));  ///< the accuracy reached
    QLineEdit* const e_ssgs = line_edit("e_ssgs");               ///< the formula found
    QPushButton* const b_beginss = button("b_beginss", "开始搜索");
};

/// Generates (sc) one formula, or the first formulas of a scheme (fa), under a set of limits.
class Tf_scfa : public SearchDialog {
public:
    /// The slots of the scheme to optimise, and how many of them are in use.
    struct SchemeSize {
        int result_count = 0;
        int default_count = 0;
    };

    Tf_scfa(SchemeStore& store, Indicators& indicators, QWidget* parent);

    /// Shows the dialog modally, for a single formula when there is no `scheme`. After 应用, what the last run made.
    QStringList generate(const Subject& subject, int lowest_accuracy, std::optional<SchemeSize> scheme);

protected:
    bool confirm() override;

private:
    /// A check box with its bound and, for a limit on a scheme's first formulas, their number.
    struct LimitFields {
        QCheckBox* tick;
        QComboBox* bound;
        QComboBox* formulas = nullptr;
    };

    static LimitFields limit_fields(const QString& name, const QString& caption, int bound,
                                    const QString& formulas_name = {});
    Row limit_row(const LimitFields& fields);
    std::array<LimitFields, 4> all_limits() const;
    std::optional<SchemeLimit> entered_limit(const LimitFields& fields) const;
    void enable_fields();

    void start() override;
    bool try_candidate() override;
    void show_state() override;

    std::optional<SchemeSize> scheme_;
    std::optional<SchemeOptimiser> optimiser_;
    QElapsedTimer clock_;
    QList<QWidget*> scheme_only_;

    QLineEdit* const cb_gszb = read_only(line_edit("cb_gszb", "z_hw      和尾"));  ///< the indicator
    QCheckBox* const cb_quick = check_box(
        "cb_quick", "精简算法（即在公式前加 [q] ，在分析与综合运算中速度更快，但公式所用指标只能是和尾等少数简单指标）",
        true);
    QRadioButton* const rb_randsc = radio("rb_randsc", "随机生成");
    QRadioButton* const rb_sssc = radio("rb_sssc", "搜索生成", true);
    QComboBox* const combo_yhcount = typable(combo_box("combo_yhcount"), 3);  ///< how many formulas to optimise (yh)
    const LimitFields last_miss_run_ =
        limit_fields("fags_lastlc", "方案中最后连错的期数>=", 1, "combo_fags_lastlc_gsgs");
    const LimitFields formula_miss_run_ = limit_fields("contwrong", "方案中公式允许最大连错<=", 3);
    const LimitFields scheme_miss_run_ = limit_fields("fa_contwrong", "方案允许最大连错<=", 1, "cb_gsgs");
    const LimitFields misses_per_draw_ =
        limit_fields("wronggs_per_qs", "每一期同时发生错误的公式数<=", 1, "combo_wronggs_gsgs");
    QProgressBar* const pb_results = named("pb_results", new QProgressBar);
    QPlainTextEdit* const m_results = memo("m_results");
    QPushButton* const b_beginsc = button("b_beginsc", "开始生成");
};

}  // namespace lumora::killfix
