#pragma once

#include "plans/magic/magic.h"
#include "plans/magic/optimiser.h"
#include "plans/ui/optimiser_dialog.h"

namespace lumora::plans {

/// The optimiser that generates formulas for a magic scheme (scfa).
class Tf_predict_scfa : public OptimiserDialog {
public:
    Tf_predict_scfa(Magic& magic, QWidget* parent);

    /// Shows the dialog modally for items of one method. After 确定 the outcome is in `result_selectors` for the magic
    /// method, and in `items` for the formula method.
    bool optimise(MagicMethod method, std::vector<tmlszh_fa_data> chosen);

    std::vector<tmlszh_fa_data> items;
    MagicSelectors result_selectors;

protected:
    Search new_search() override;

private:
    /// A limit that counts only while it is ticked.
    struct OptionalLimit {
        OptionalLimit(const QString& name, const QString& caption, int preset);
        std::optional<int> value() const;

        QCheckBox* box;
        QComboBox* combo;
    };

    MagicGoal goal() const;
    void strip_explanations();

    Magic& magic_;
    MagicMethod mode = MagicMethod::magic;
    QRadioButton* const rb_randsc = radio("rb_randsc", "随机生成");
    QRadioButton* const rb_sssc = radio("rb_sssc", "搜索生成", true);
    QCheckBox* const cb_simple = check_box("cb_simple", "精简算法", true);
    QLineEdit* const e_mbzqlfrom = line_edit("e_mbzqlfrom", "75");
    QLineEdit* const e_mbzqlto = line_edit("e_mbzqlto", "100");
    QComboBox* const cb_ssfw_from = combo_box("cb_ssfw_from");
    QComboBox* const cb_ssfw_to = combo_box("cb_ssfw_to");
    QPlainTextEdit* const m_zb = hidden(memo("m_zb"));  ///< lists the selector vocabulary
    QPushButton* const b_strip = hidden(button("b_strip", "去掉指标解释"));
    OptionalLimit fags_lastlc{"fags_lastlc", "方案中公式最后连错的期数>=", 1};
    OptionalLimit contwrong{"contwrong", "方案中公式允许最大连错<=", 3};
    OptionalLimit fa_contwrong{"fa_contwrong", "方案允许最大连错<=", 3};
    OptionalLimit wronggs_per_qs{"wronggs_per_qs", "每一期同时发生错误的公式数<=", 1};
};

}  // namespace lumora::plans
