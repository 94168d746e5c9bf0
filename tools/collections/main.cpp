// Writes the indicator collections that ship: the system groups and the combining window's common indicators for
// every play-way shape, and a few user examples.

#include "formula/catalogue.h"
#include "formula/formula_texts.h"
#include "indicators/collection.h"
#include "platform/error.h"
#include "tool_main.h"

namespace {

using namespace lumora;

/// The catalogue's caption of a key.
QString caption_of(const QString& key) {
    if (const auto description = indicator_describe(key, {}, {.extra_label = "副号"})) return description->caption;
    throw Error("No caption for " + key);
}

std::vector<IndicatorEntry> described(const QString& keys) {
    std::vector<IndicatorEntry> entries;
    for (const QString& key : keys.split(' ')) entries.push_back({key, caption_of(key)});
    return entries;
}

/// How one indicator is made from another: "{}" stands for its code.
struct Derivation {
    const char* code;
    const char* caption_suffix;
};
constexpr Derivation itself{"{}", ""};
constexpr Derivation tail{"{}%10", "尾数"};
constexpr Derivation amplitude{"zf({})", "振幅"};
constexpr Derivation omission{"ylz({})", "遗漏"};
constexpr Derivation global_omission{"{}yl_toall", "全局遗漏"};

void add(IndicatorGroup& group, const std::vector<IndicatorEntry>& bases, Derivation derivation = itself) {
    for (const IndicatorEntry& base : bases) {
        group.add({QString(derivation.code).replace("{}", base.code), base.caption + derivation.caption_suffix});
    }
}

std::vector<IndicatorEntry> positions(const QString& code, const QString& caption, int count) {
    std::vector<IndicatorEntry> entries;
    for (int i = 1; i <= count; ++i) entries.push_back({code + QString::number(i), caption + chinese_numeral(i)});
    return entries;
}

IndicatorGroup special_group(int count) {
    IndicatorGroup group{"副区指标"};
    const auto numbers = positions("f_num", "副号", count);
    for (const Derivation derivation : {itself, tail, amplitude, omission, global_omission}) {
        add(group, numbers, derivation);
    }
    if (count == 2) add(group, {{"f_num1+f_num2", caption_of("f_hz")}, {"f_num2-f_num1", caption_of("f_cz")}});
    return group;
}

std::vector<IndicatorGroup> system_groups(int main_count, int extra_count) {
    const auto numbers = positions("z_num", "红号", main_count);
    const auto totals = described("z_hz z_hw z_wh z_aver z_pd");
    std::vector<IndicatorGroup> groups;
    const auto start = [&](const char* caption) -> IndicatorGroup& {
        return groups.emplace_back(IndicatorGroup{caption});
    };

    add(start("定位号码"), numbers);
    add(start("定位尾数"), numbers, tail);
    add(start("和值指标"),
        described("z_hz z_hw z_wh z_jshe z_oshe z_zshe z_hshe z_dxqdshe z_dxqxshe z_dzxqdshe z_dzxqzshe z_dzxqxshe "
                  "z_c3yshe z_c4yshe z_c5yshe z_0lhe z_1lhe z_2lhe z_gwhe z_xjhe z_djhe z_xohe z_dohe z_xzhe z_dzhe "
                  "z_xhhe z_dhhe"));
    add(start("个数指标"),
        described("z_dsgs z_jsgs z_zsgs z_cmgs z_nmzs z_wzgs z_gwgs z_c3y0 z_c3y1 z_c3y2 z_c4y0 z_c4y1 z_c4y2 z_c4y3 "
                  "z_c5y0 z_c5y1 z_c5y2 z_c5y3 z_c5y4"));
    add(start("形态指标"), described("z_aver z_pd"));
    if (main_count > 1) {
        add(groups.back(), {{"z_kd", "主区跨度"}, {"z_zds", "主区最大号"}, {"z_zxs", "主区最小号"}});
        add(groups.back(), described("z_sd z_ac z_zdjj z_zxjj z_jjgs z_lmzs z_maxlh z_jhlx z_ohlx z_zhlx z_hhlx"));
    }
    add(start("振幅指标"), numbers, amplitude);
    add(groups.back(), totals, amplitude);
    add(start("遗漏指标"), numbers, omission);
    add(groups.back(), numbers, global_omission);
    add(groups.back(), described("z_hz z_hw z_wh z_pd"), omission);
    add(groups.back(), described("z_ylhz"));
    add(start("冷温热指标"), described("z_lwr_lmgs z_lwr_wmgs z_lwr_rmgs"));
    add(groups.back(),
        {{"z_whlwr_lmgs_0", "冷尾号码个数"}, {"z_whlwr_wmgs_0", "温尾号码个数"}, {"z_whlwr_rmgs_0", "热尾号码个数"}});
    groups.push_back(special_group(extra_count));
    return groups;
}

/// The 常用指标 of the combining window. The bets of 任选 have no fixed positions, which a `main_count` of 0 stands
/// for.
std::vector<IndicatorGroup> common_groups(int main_count) {
    std::vector<IndicatorGroup> groups{
        {"和值", described("z_hz z_hw z_wh z_aver z_jshe z_oshe z_zshe z_hshe z_dxqdshe z_dxqxshe")},
        {"个数", described("z_jsgs z_dsgs z_zsgs z_gwgs z_wzgs")},
        {"形态", {{"z_kd", "主区跨度"}, {"z_zds", "主区最大号"}, {"z_zxs", "主区最小号"}}},
        {"余数", described("z_c3y0 z_c3y1 z_c3y2 z_c4y0 z_c4y1 z_c4y2 z_c4y3 z_c5y0 z_c5y1 z_c5y2 z_c5y3 z_c5y4")},
        {"分区"},
        {"历史", described("z_cmgs z_nmzs z_pd z_ylhz z_lwr_lmgs z_lwr_wmgs z_lwr_rmgs")},
    };
    if (main_count != 1) add(groups[2], described("z_ac z_lmzs z_maxlh z_sd z_zdjj z_zxjj z_jjgs z_jhlx z_ohlx"));
    for (int zones = 3; zones <= 5; ++zones) {
        for (int zone = 1; zone <= zones; ++zone) {
            groups[4].add({QString("e_fq(0,%1,%2)").arg(zones).arg(zone),
                           chinese_numeral(zones) + "分区的" + chinese_numeral(zone) + "区个数"});
        }
    }
    if (main_count == 0) return groups;
    add(groups[5], described("z_hz z_hw"), amplitude);
    add(groups[5], described("z_hw"), omission);
    IndicatorGroup& by_position = groups.emplace_back(IndicatorGroup{"定位"});
    for (const Derivation derivation : {itself, tail, amplitude, global_omission}) {
        add(by_position, positions("z_num", "红号", main_count), derivation);
    }
    return groups;
}

/// They hold for every play-way.
IndicatorGroup examples() {
    return {"示例指标",
            {{"z_hz%3", "和值012路"},
             {"z_zds+z_zxs", "首尾和"},
             {"z_kd%10", "跨度尾"},
             {"ma(z_hz,5)", "和值五期均值"},
             {"(z_hz+ref(z_hz,1))%10", "两期和尾"}}};
}

}  // namespace

int main(int argc, char** argv) {
    return run_tool(argc, argv, [](const QDir&, const ProgramFolder& shipped) {
        for (int main_count = 1; main_count <= max_positions; ++main_count) {
            for (int extra_count = 0; extra_count <= 2; ++extra_count) {
                const QString ending = QString("zbcollect_p%1%2.zbc").arg(main_count).arg(extra_count);
                write_zbc_file(shipped.path("database/sys" + ending), system_groups(main_count, extra_count));
                write_zbc_file(shipped.path("database/zh" + ending), common_groups(main_count));
            }
        }
        write_zbc_file(shipped.path("database/zhzbcollect_prx.zbc"), common_groups(0));
        write_zbc_file(shipped.path("save/selfzbcollect.zbc"), {examples()});
    });
}
