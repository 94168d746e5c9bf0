#pragma once

#include "indicators/indicators.h"
#include "indicators/ui/dissection/dissect.h"
#include "indicators/ui/indicator_tree.h"
#include "widgets/controls.h"
#include "widgets/page.h"

namespace lumora {

class UserGroupsPage;

/// Indicator (zb) management: edits the user's groups, finds indicators, and starts their dissection (px).
class Tf_zbpx : public BigWindow {
public:
    Tf_zbpx(Indicators& indicators, QWidget* parent);

    void receive(Broadcast message) override;

    /// Makes an indicator the chosen one and dissects it; the window need not be visible.
    void dissect(const IndicatorEntry& indicator, const DissectedRange& range = {});

protected:
    void refill() override;

private:
    QWidget* make_search_page();
    void follow_source();
    /// Makes an indicator the one that 开始剖析 dissects, under its caption; the range stays.
    void show_indicator(const IndicatorEntry& indicator);
    /// The same, with the range cleared.
    void choose_existing(const IndicatorEntry& indicator);
    void search();
    void start_dissection();

    Indicators& indicators_;

    QRadioButton* const rb_yyzb = radio("rb_yyzb", "选择已有指标", true);
    QLineEdit* const e_yyzb = line_edit("e_yyzb", "z_num1");
    QRadioButton* const rb_selfzb = radio("rb_selfzb", "手工编辑指标");
    QLineEdit* const e_selfzb = line_edit("e_selfzb");
    QPushButton* const b_fzsr = button("b_fzsr", "辅助输入");

    QTabWidget* const pg_zbcollect = tabs("pg_zbcollect");
    UserGroupsPage* const ts_selfzb;
    IndicatorTree* const tv_syszb = new IndicatorTree("tv_syszb", IndicatorTree::Text::caption_and_code);

    QRadioButton* const rb_js_zbcode = radio("rb_js_zbcode", "按指标代码检索", true);
    QLineEdit* const e_js_zbcode = line_edit("e_js_zbcode");
    QRadioButton* const rb_js_zbcaption = radio("rb_js_zbcaption", "按指标名称检索");
    QLineEdit* const e_js_zbcaption = line_edit("e_js_zbcaption");
    QPushButton* const b_js = button("b_js", "开始检索");
    QPlainTextEdit* const m_js_result = memo("m_js_result");

    QLineEdit* const e_zbmm = line_edit("e_zbmm", "红号一");
    QLineEdit* const me_zbqzfrom = line_edit("me_zbqzfrom");
    QLineEdit* const me_zbqzto = line_edit("me_zbqzto");
    QPushButton* const b_ok = button("b_ok", "开始剖析");
    QPushButton* const b_cancel = hidden(button("b_cancel", "取消"));
};

}  // namespace lumora
