#include "indicators/ui/formula_input.h"

#include <QFontDatabase>
#include <QGroupBox>

namespace lumora {
namespace {

constexpr int code_width = 18;

constexpr std::pair<const char*, const char*> vocabulary[] = {
    {"+", "加"},
    {"-", "减"},
    {"*", "乘"},
    {"/", "取商"},
    {"%", "取余"},
    {"!", "截缩"},
    {">", "大于"},
    {"<", "小于"},
    {"=", "等于"},
    {"&", "与操作"},
    {"#", "或操作"},
    {"^", "异或操作"},
    {"if", "条件函数"},
    {"ref", "取某指标以前的数据"},
    {"abs", "取绝对值"},
    {"max", "取最大值"},
    {"mid", "取中间值"},
    {"min", "取最小值"},
    {"sum", "取纵向和值"},
    {"aver", "取平均值"},
    {"count", "取个数"},
    {"ma", "取均值"},
    {"round", "除法，结果通过四舍五入取整"},
    {"in", "取值是否在某范围内"},
    {"range", "介于"},
    {"zf", "取某指标的振幅"},
    {"ylz", "取某指标的遗漏值"},
    {"ylz_limit", "取某指标的限制型遗漏值"},
    {"sj", "求指标值的升降(0为升,1为降)"},
    {"jo", "求指标值的奇偶(0为奇,1为偶)"},
    {"zh", "求指标值的质合(0为质,1为合)"},
    {"dx", "求指标值尾数的大小(0为大,1为小)"},
    {"yy", "求指标值尾数的阴阳(0为阴,1为阳)"},
    {"lwr", "求指标值尾数的冷温热(0为冷,1为温,2为热)"},
    {"dzx", "求指标值尾数的大中小(0为大,1为中,2为小)"},
    {"lgc", "求指标值的邻孤传(0为邻,1为孤,2为传)"},
    {"fgz", "求指标值的复隔中(0为复,1为隔,2为中)"},
    {"spj", "求指标值的升平降(0为升,1为平,2为降)"},
    {"combine", "指标组合"},
    {"'{}", "字符串内容替代"},
    {"zqs", "当前总期数"},
    {"jgf", "间隔符（在个别函数中用于间隔不同类的参数组）"},
};

}  // namespace

Tf_fzsr::Tf_fzsr(Indicators& indicators, QWidget* parent)
    : Dialog("f_fzsr", "辅助输入", parent), indicators_(indicators) {
    for (const auto& [code, gloss] : vocabulary) lb_computor->addItem(QString(code).leftJustified(code_width) + gloss);
    lb_computor->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    set_content(Column{Row{"公式输入：", grow(e_fzsr)}, "单击下面列表可自动将指标或运算符代码填入上面的文本框",
                       grow(Row{grow(group("运算符及函数", lb_computor), 2), grow(group("指标", tv_zbzs))})});
    prefer_size(820, 560);
    on(lb_computor, &QListWidget::itemClicked, this,
       [this](const QListWidgetItem* item) { append(item->text().section(' ', 0, 0)); });
    on(tv_zbzs, &IndicatorTree::chosen, this, [this](const IndicatorEntry& indicator) { append(indicator.code); });
}

void Tf_fzsr::append(const QString& code) {
    e_fzsr->setFocus();
    e_fzsr->setText(e_fzsr->text() + code);
}

void Tf_fzsr::showEvent(QShowEvent* event) {
    if (!event->spontaneous()) {
        tv_zbzs->fill(indicators_.indicator_collection.system_groups);
        e_fzsr->clear();
        e_fzsr->setFocus();
    }
    Dialog::showEvent(event);
}

bool Tf_fzsr::confirm() {
    e_fzsr->setText(typed_formula(e_fzsr->text()));
    return true;
}

std::optional<QString> ask_formula(Indicators& indicators, QWidget* parent) {
    Tf_fzsr f_fzsr(indicators, parent);
    return f_fzsr.ask() ? std::optional(f_fzsr.e_fzsr->text()) : std::nullopt;
}

}  // namespace lumora
