#pragma once

#include <QGroupBox>

#include "combine/combine.h"
#include "combine/filter/filter_run.h"
#include "combine/ui/tolerance_range.h"
#include "widgets/controls.h"
#include "widgets/page.h"

namespace lumora {

/// The options of a run, and the buttons that start it.
class FilterPanel : public Page {
public:
    explicit FilterPanel(Combine& combine);

    /// Offers the 任选 sizes if the play-way has them.
    void follow_playway();

protected:
    /// Lists the draws that can be the filter draw.
    void refill() override;

private:
    void lay_out();
    void connect_controls();
    QGroupBox* choice_box(const QString& name, const QString& title, const QList<QRadioButton*>& choices,
                          std::function<void(int index)> choose);
    void show_options();
    void follow_mode();
    void choose_bet_type(int index);
    void run_mode(bool filter_first);
    void run(const FilterRequest& request);

    Combine& combine_;
    ToleranceRange* const tolerance_ = new ToleranceRange(combine_.options.tolerance, "cb_rcnumlimit", "combo_rcnum");
    QCheckBox* const cb_nothistory = check_box("cb_nothistory", "不允许所有主号与历史完全相同");
    QCheckBox* const cb_notequaldist = check_box("cb_notequaldist", "去除等间距组合");
    QCheckBox* const cb_specnext =
        hidden(check_box("cb_specnext", "有问题 去除特殊连号(两组三连号;三组二连号;四连号以上)"));
    QComboBox* const cb_glqh = combo_box("cb_glqh");  ///< the filter (gl) draw (qh)
    QGroupBox* gb_rx = nullptr;

    QRadioButton* const rb_cgzh = radio("rb_cgzh", "常规组号", true);
    QRadioButton* const rb_jxzh = radio("rb_jxzh", "机选组号");
    QLineEdit* const me_jxzh = line_edit("me_jxzh");
    QRadioButton* const rb_xzjz = hidden(radio("rb_xzjz", "旋转矩阵"));
    QComboBox* const cb_xzjz = hidden(combo_box("cb_xzjz"));

    QPushButton* const b_filter = button("b_filter", "常规过滤 ");
    QPushButton* const b_xzsgl = button("b_xzsgl", "过滤后机选");  ///< filters first, then picks or wheels
    QPushButton* const b_contfilter = button("b_contfilter", "继续过滤");
};

}  // namespace lumora
