#include <QHash>

#include "formula/catalogue.h"
#include "formula/catalogue/composites.h"
#include "formula/catalogue/line_pairs.h"
#include "formula/checked.h"
#include "formula/history_walkers.h"
#include "formula/primitives.h"

namespace lumora {
namespace {

using Evaluators = QHash<QString, IndicatorEvaluator>;

constexpr std::pair<const char*, IndicatorFunction> primitives[] = {
    {"z_hz", z_hz},
    {"z_hw", z_hw},
    {"z_wh", z_wh},
    {"z_jshe", z_jshe},
    {"z_oshe", z_oshe},
    {"z_zshe", z_zshe},
    {"z_hshe", z_hshe},
    {"z_dxqdshe", z_dxqdshe},
    {"z_dxqxshe", z_dxqxshe},
    {"z_dzxqdshe", z_dzxqdshe},
    {"z_dzxqzshe", z_dzxqzshe},
    {"z_dzxqxshe", z_dzxqxshe},
    {"z_c3yshe", z_c3yshe},
    {"z_c4yshe", z_c4yshe},
    {"z_c5yshe", z_c5yshe},
    {"z_0lhe", z_0lhe},
    {"z_1lhe", z_1lhe},
    {"z_2lhe", z_2lhe},
    {"z_gwhe", z_gwhe},
    {"z_xjhe", z_xjhe},
    {"z_djhe", z_djhe},
    {"z_xohe", z_xohe},
    {"z_dohe", z_dohe},
    {"z_xzhe", z_xzhe},
    {"z_dzhe", z_dzhe},
    {"z_xhhe", z_xhhe},
    {"z_dhhe", z_dhhe},
    {"test", test},
    {"z_pd", z_pd},
    {"z_sd", z_sd},
    {"z_aver", z_aver},
    {"z_dsgs", z_dsgs},
    {"z_jsgs", z_jsgs},
    {"z_zsgs", z_zsgs},
    {"z_cmgs", z_cmgs},
    {"z_lmzs", z_lmzs},
    {"z_nmzs", z_nmzs},
    {"z_wzgs", z_wzgs},
    {"z_ac", z_ac},
    {"z_zdjj", z_zdjj},
    {"z_zxjj", z_zxjj},
    {"z_jjgs", z_jjgs},
    {"z_gwgs", z_gwgs},
    {"z_jhlx", z_jhlx},
    {"z_ohlx", z_ohlx},
    {"z_zhlx", z_zhlx},
    {"z_hhlx", z_hhlx},
    {"z_maxlh", z_maxlh},
    {"z_c3y0", z_c3y0},
    {"z_c3y1", z_c3y1},
    {"z_c3y2", z_c3y2},
    {"z_c4y0", z_c4y0},
    {"z_c4y1", z_c4y1},
    {"z_c4y2", z_c4y2},
    {"z_c4y3", z_c4y3},
    {"z_c5y0", z_c5y0},
    {"z_c5y1", z_c5y1},
    {"z_c5y2", z_c5y2},
    {"z_c5y3", z_c5y3},
    {"z_c5y4", z_c5y4},
    {"z_lwr_lmgs", z_lwr_lmgs},
    {"z_lwr_wmgs", z_lwr_wmgs},
    {"z_lwr_rmgs", z_lwr_rmgs},
    {"z_whlwr_lmgs_0", z_whlwr_lmgs_0},
    {"z_whlwr_wmgs_0", z_whlwr_wmgs_0},
    {"z_whlwr_rmgs_0", z_whlwr_rmgs_0},
    {"z_whlwr_lmgs_1", z_whlwr_lmgs_1},
    {"z_whlwr_wmgs_1", z_whlwr_wmgs_1},
    {"z_whlwr_rmgs_1", z_whlwr_rmgs_1},
    {"z_3fq_1qgs", z_3fq_1qgs},
    {"z_3fq_2qgs", z_3fq_2qgs},
    {"z_3fq_3qgs", z_3fq_3qgs},
    {"z_ylhz", z_ylhz},
    {"f_num1", f_num1},
    {"f_num2", f_num2},
    {"f_aver", f_aver},
    {"f_pd", f_pd},
    {"f_hz", f_hz},
    {"f_cz", f_cz},
};

void add_amplitude(Evaluators& evaluators, const QString& key) {
    const IndicatorEvaluator base = evaluators.value(key);
    evaluators[key + "zf"] = [base](DrawRef at) { return indicator_amplitude(base, at); };
}

/// The amplitude (zf), the omission (yl) and the amplitude of the omission.
void add_derivatives(Evaluators& evaluators, const QString& key) {
    const IndicatorEvaluator base = evaluators.value(key);
    evaluators[key + "yl"] = [base](DrawRef at) { return indicator_omission(base, at); };
    add_amplitude(evaluators, key);
    add_amplitude(evaluators, key + "yl");
}

void add_position(Evaluators& evaluators, int position) {
    const QString key = "z_num" + QString::number(position);
    evaluators[key] = [=](DrawRef at) { return at.field(position); };
    evaluators[key + "_w"] = [=](DrawRef at) { return at.field(position) % 10; };
    evaluators[key + "yl_toall"] = [=](DrawRef at) { return main_number_gap(at, at.field(position)); };
    add_derivatives(evaluators, key);
}

Evaluators make_evaluators() {
    Evaluators evaluators;
    for (const auto& [key, function] : primitives) evaluators[key] = function;
    for (int position = 1; position <= max_positions; ++position) add_position(evaluators, position);
    for (const LinePair pair : line_pairs()) {
        evaluators[pair.key("xh")] = [=](DrawRef at) {
            return checked_add(at.field(pair.later), at.field(pair.earlier));
        };
        evaluators[pair.key("xc")] = [=](DrawRef at) {
            return checked_sub(at.field(pair.later), at.field(pair.earlier));
        };
    }
    for (const char* key : {"z_pd", "z_sd", "z_aver", "z_hz", "z_hw", "z_wh", "f_num1", "f_num2"}) {
        add_derivatives(evaluators, key);
    }
    add_amplitude(evaluators, "z_ylhz");
    return evaluators;
}

}  // namespace

IndicatorEvaluator indicator_evaluator(QStringView key, QuickNesting nesting) {
    static const Evaluators evaluators = make_evaluators();
    if (auto exact = evaluators.value(key.toString())) return exact;
    if (auto composite = composite_evaluator(key, nesting)) return composite;
    return [](DrawRef) { return unknown_indicator_value; };
}

std::int32_t indicator_value(const QString& key, DrawRef at) {
    return indicator_evaluator(key)(at);
}

}  // namespace lumora
