#include "formula/compiler/variables.h"

#include <QHash>

#include "formula/formula.h"
#include "formula/history_walkers.h"
#include "formula/primitives.h"

namespace lumora {
namespace {

constexpr bool additive = true;

constexpr FormulaVariable variables[] = {
    {"zqs", zqs},
    {"jgf", jgf, false, group_separator},
    {"z_num1", z_num1},
    {"z_num2", z_num2},
    {"z_num3", z_num3},
    {"z_num4", z_num4},
    {"z_num5", z_num5},
    {"z_num6", z_num6},
    {"z_num7", z_num7},
    {"z_num8", z_num8},
    {"z_hz", z_hz, additive},
    {"z_hw", z_hw},
    {"z_wh", z_wh, additive},
    {"z_jshe", z_jshe, additive},
    {"z_oshe", z_oshe, additive},
    {"z_zshe", z_zshe, additive},
    {"z_hshe", z_hshe, additive},
    {"z_dxqdshe", z_dxqdshe, additive},
    {"z_dxqxshe", z_dxqxshe, additive},
    {"z_dzxqdshe", z_dzxqdshe, additive},
    {"z_dzxqzshe", z_dzxqzshe, additive},
    {"z_dzxqxshe", z_dzxqxshe, additive},
    {"z_c3yshe", z_c3yshe, additive},
    {"z_c4yshe", z_c4yshe, additive},
    {"z_c5yshe", z_c5yshe, additive},
    {"z_0lhe", z_0lhe, additive},
    {"z_1lhe", z_1lhe, additive},
    {"z_2lhe", z_2lhe, additive},
    {"z_gwhe", z_gwhe, additive},
    {"z_xjhe", z_xjhe, additive},
    {"z_djhe", z_djhe, additive},
    {"z_xohe", z_xohe, additive},
    {"z_dohe", z_dohe, additive},
    {"z_xzhe", z_xzhe, additive},
    {"z_dzhe", z_dzhe, additive},
    {"z_xhhe", z_xhhe, additive},
    {"z_dhhe", z_dhhe, additive},
    {"test", test},
    {"z_dxhm", z_dxhm},
    {"z_zxhm", z_zxhm},
    {"z_pd", z_pd},
    {"z_sd", z_sd},
    {"z_kd", z_kd},
    {"z_c3ys", z_c3ys},
    {"z_c4ys", z_c4ys},
    {"z_c6ys", z_c6ys},
    {"z_c7ys", z_c7ys},
    {"z_c8ys", z_c8ys},
    {"z_c9ys", z_c9ys},
    {"z_zds", z_zds},
    {"z_zxs", z_zxs},
    {"z_zjs", z_zjs},
    {"z_ymgs", z_ymgs, additive},
    {"z_twycgs", z_twycgs},
    {"z_szycgs", z_szycgs, additive},
    {"z_dxmj", z_dxmj},
    {"z_zxmj", z_zxmj},
    {"z_dds", z_dds},
    {"z_xlgs", z_xlgs},
    {"z_zxlgs", z_zxlgs},
    {"z_yxlgs", z_yxlgs},
    {"z_js", z_js},
    {"z_wjh", z_wjh},
    {"z_fwjh", z_fwjh},
    {"z_jwh", z_jwh},
    {"z_aver", z_aver},
    {"z_dsgs", z_dsgs, additive},
    {"z_jsgs", z_jsgs, additive},
    {"z_zsgs", z_zsgs, additive},
    {"z_cmgs", z_cmgs, additive},
    {"z_lmzs", z_lmzs},
    {"z_nmzs", z_nmzs, additive},
    {"z_wzgs", z_wzgs},
    {"z_ac", z_ac},
    {"z_zdjj", z_zdjj},
    {"z_zxjj", z_zxjj},
    {"z_jjgs", z_jjgs},
    {"z_gwgs", z_gwgs, additive},
    {"z_jhlx", z_jhlx},
    {"z_ohlx", z_ohlx},
    {"z_zhlx", z_zhlx},
    {"z_hhlx", z_hhlx},
    {"z_maxlh", z_maxlh},
    {"z_c3y0", z_c3y0, additive},
    {"z_c3y1", z_c3y1, additive},
    {"z_c3y2", z_c3y2, additive},
    {"z_c4y0", z_c4y0, additive},
    {"z_c4y1", z_c4y1, additive},
    {"z_c4y2", z_c4y2, additive},
    {"z_c4y3", z_c4y3, additive},
    {"z_c5y0", z_c5y0, additive},
    {"z_c5y1", z_c5y1, additive},
    {"z_c5y2", z_c5y2, additive},
    {"z_c5y3", z_c5y3, additive},
    {"z_c5y4", z_c5y4, additive},
    {"z_lwr_lmgs", z_lwr_lmgs, additive},
    {"z_lwr_wmgs", z_lwr_wmgs, additive},
    {"z_lwr_rmgs", z_lwr_rmgs, additive},
    {"z_whlwr_lmgs_0", z_whlwr_lmgs_0, additive},
    {"z_whlwr_wmgs_0", z_whlwr_wmgs_0, additive},
    {"z_whlwr_rmgs_0", z_whlwr_rmgs_0, additive},
    {"z_whlwr_lmgs_1", z_whlwr_lmgs_1, additive},
    {"z_whlwr_wmgs_1", z_whlwr_wmgs_1, additive},
    {"z_whlwr_rmgs_1", z_whlwr_rmgs_1, additive},
    {"z_ylhz", z_ylhz, additive},
    {"f_num1yl_toall", f_num1yl_toall},
    {"f_num2yl_toall", f_num2yl_toall},
    {"z_num1yl_toall", z_num1yl_toall},
    {"z_num2yl_toall", z_num2yl_toall},
    {"z_num3yl_toall", z_num3yl_toall},
    {"z_num4yl_toall", z_num4yl_toall},
    {"z_num5yl_toall", z_num5yl_toall},
    {"z_num6yl_toall", z_num6yl_toall},
    {"z_num7yl_toall", z_num7yl_toall},
    {"z_num8yl_toall", z_num8yl_toall},
    {"z_num1wsyl_toall", z_num1wsyl_toall},
    {"z_num2wsyl_toall", z_num2wsyl_toall},
    {"z_num3wsyl_toall", z_num3wsyl_toall},
    {"z_num4wsyl_toall", z_num4wsyl_toall},
    {"z_num5wsyl_toall", z_num5wsyl_toall},
    {"z_num6wsyl_toall", z_num6wsyl_toall},
    {"z_num7wsyl_toall", z_num7wsyl_toall},
    {"z_num8wsyl_toall", z_num8wsyl_toall},
    {"f_num1", f_num1},
    {"f_num2", f_num2},
};

}  // namespace

std::span<const FormulaVariable> formula_variables() {
    return variables;
}

const FormulaVariable* find_formula_variable(QStringView name) {
    static const auto by_name = [] {
        QHash<QString, const FormulaVariable*> table;
        for (const FormulaVariable& variable : variables) table.insert(variable.name, &variable);
        return table;
    }();
    return by_name.value(name.toString());
}

}  // namespace lumora
