#include "plans/magic/scheme.h"

#include "platform/error.h"

namespace lumora::plans {
namespace {

QString aim_text(const tmlszh_fa_data& item) {
    return (item.kills() ? "杀" : "定") + (item.on_indicator() ? item.str_caption : "全码");
}

}  // namespace

QString tmlszh_fa_data::heading(int number) const {
    return QString::number(number) + "：" + aim_text(*this);
}

QString tmlszh_fa_data::check_line(int number) const {
    const QString formula_name = str_gs_caption.isEmpty() ? "公式法" : str_gs_caption;
    const QString method = b_method == MagicMethod::magic ? magic_selector_names[i_selector] : formula_name;
    return QString::number(number) + "：" + method + aim_text(*this);
}

QString tmlszh_fa_data::description() const {
    constexpr const char* categories[] = {"类别：杀全码", "类别：指标杀值 指标名：", "类别：定全码",
                                          "类别：指标定值 指标名："};
    QString line = categories[int(b_category)];
    if (on_indicator()) line += str_caption + "（指标代码：" + str_zb + "） ";
    if (b_method == MagicMethod::magic) {
        line += QString(" 方式：魔力算法（%1）").arg(magic_selector_names[i_selector]);
    } else {
        line += " 方式：公式算法（" + str_gs_caption + "，公式代码：" + str_gs + "）";
    }
    line += QString(" 值范围：%1-%2").arg(i_value_from).arg(i_value_to);
    line += bln_enabled ? "，状态：可用" : "，状态：禁用";
    if (bln_fixed_width) line += QString(" 显示%1位").arg(b_width);
    return line;
}

QString tmlszh_fa_data::value_text(std::int32_t value) const {
    return QString("%1").arg(value, bln_fixed_width ? b_width : 0, 10, QChar('0'));
}

tselfzbnode tmlszh_fa_data::condition(std::int32_t value) const {
    if (!on_indicator()) {
        return {.caption = QString("号码<%1>是否滤除(结果:0代表滤除,1代表保留)").arg(value),
                .formula = QString("e_hmzh(0,%1)").arg(value),
                .values = {kills() ? 0 : 1}};
    }
    tselfzbnode result{.caption = str_caption, .formula = str_zb};
    if (kills()) {
        check_value_count(range_size() - 1);
        for (std::int64_t other = i_value_from; other <= i_value_to; ++other) {
            if (other != value) result.values.push_back(std::int32_t(other));
        }
    } else {
        result.values = {value};
    }
    return result;
}

void tmlszh_fa::require_room() const {
    if (i_count() >= max_magic_items) throw Error(QString("一个方案最多只能有%1个项目。").arg(max_magic_items));
}

std::vector<int> tmlszh_fa::enabled_indices() const {
    std::vector<int> indices;
    for (int index = 0; index < i_count(); ++index) {
        if (items[index].bln_enabled) indices.push_back(index);
    }
    return indices;
}

}  // namespace lumora::plans
