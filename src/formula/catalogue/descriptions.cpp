#include <vector>

#include "formula/catalogue.h"
#include "formula/catalogue/line_pairs.h"
#include "formula/checked.h"
#include "formula/formula_texts.h"

namespace lumora {
namespace {

struct Description {
    QString key;
    QString caption;
    std::int32_t min;
    std::int32_t max;
    /// Where given, the key followed by "zf" describes its amplitude, which runs from 0 to this.
    std::optional<std::int32_t> amplitude_max = {};
};
using Descriptions = std::vector<Description>;

Descriptions main_descriptions(const Game& game, const tcpstyle&) {
    const int n = game.playway_main_count;
    const int top = game.number_max;
    const int top_sum = checked_mul(top, n);
    return {
        {"z_hz", "主区和值", 30, 180, 180},
        {"z_hw", "主区和尾", 0, 9, 9},
        {"z_wh", "主区尾和", 5, 60, 60},
        {"z_jshe", "主区奇数和", 0, 150, 150},
        {"z_oshe", "主区偶数和", 0, 140, 140},
        {"z_zshe", "主区质数和", 0, 150, 150},
        {"z_hshe", "主区合数和", 0, 160, 160},
        {"z_dxqdshe", "主区大小区大数和", 0, 150, 150},
        {"z_dxqxshe", "主区大小区小数和", 0, 80, 80},
        {"z_dzxqdshe", "主区大中小区大数和", 0, 150, 150},
        {"z_dzxqzshe", "主区大中小区中数和", 0, 120, 120},
        {"z_dzxqxshe", "主区大中小区小数和", 0, 80, 80},
        {"z_c3yshe", "主区除三余数和", 0, 14, 14},
        {"z_c4yshe", "主区除四余数和", 0, 21, 21},
        {"z_c5yshe", "主区除五余数和", 0, 28, 28},
        {"z_0lhe", "主区0路和", 0, 160, 160},
        {"z_1lhe", "主区1路和", 0, 160, 160},
        {"z_2lhe", "主区2路和", 0, 160, 160},
        {"z_gwhe", "高尾和", 0, 50},
        {"z_xjhe", "小奇数和值", 0, top_sum},
        {"z_djhe", "大奇数和值", 0, top_sum},
        {"z_xohe", "小偶数和值", 0, top_sum},
        {"z_dohe", "大偶数和值", 0, top_sum},
        {"z_xzhe", "小质数和值", 0, top_sum},
        {"z_dzhe", "大质数和值", 0, top_sum},
        {"z_xhhe", "小合数和值", 0, top_sum},
        {"z_dhhe", "大合数和值", 0, top_sum},
        {"z_pd", "主区偏度", 0, 24, 24},
        {"z_sd", "主区散度", 0, 25, 25},
        {"z_aver", "主区平均值", 3, top - 3, 33},
        {"z_dsgs", "主区大数个数", 0, n, n},
        {"z_jsgs", "主区奇数个数", 0, n, n},
        {"z_zsgs", "主区质数个数", 0, n, n},
        {"z_cmgs", "主区重码个数", 0, n, n},
        {"z_wzgs", "主区尾组个数", 2, n, n},
        {"z_lmzs", "主区连码组数", 0, n - 1, n - 1},
        {"z_nmzs", "主区邻码组数", 0, n, n},
        {"z_ac", "主区AC值", 0, 14, 6},
        {"z_zdjj", "主区最大邻位间距", 1, top - 1},
        {"z_zxjj", "主区最小邻位间距", 1, 5},
        {"z_jjgs", "主区邻位间距个数", 1, n - 1},
        {"z_gwgs", "高尾个数", 0, n},
        {"z_gwgszf", "主区高尾个数振幅", 0, 6},
        {"z_jhlx", "奇号连续", 0, n - 1},
        {"z_ohlx", "偶号连续", 0, n - 1},
        {"z_zhlx", "质号连续", 0, n - 1},
        {"z_hhlx", "合号连续", 0, n - 1},
        {"z_maxlh", "最大升序连号", 1, n},
        {"z_3fq_1qgs", "三分区的一区个数", 0, n},
        {"z_3fq_2qgs", "三分区的二区个数", 0, n},
        {"z_3fq_3qgs", "三分区的三区个数", 0, n},
        {"z_lwr_lmgs", "冷码个数", 0, n},
        {"z_lwr_wmgs", "温码个数", 0, n},
        {"z_lwr_rmgs", "热码个数", 0, n},
        {"z_pdyl", "主区偏度遗漏", 0, 150, 150},
        {"z_sdyl", "主区散度遗漏", 0, 150, 150},
        {"z_averyl", "主区均值遗漏", 0, 150, 150},
        {"z_hzyl", "主区和值遗漏", 0, 500, 500},
        {"z_whyl", "主区尾和遗漏", 0, 150, 150},
        {"z_hwyl", "主区和尾遗漏", 0, 50, 50},
        {"z_ylhz", "主区遗漏和值", 0, 100},
        {"z_ylhzzf", "遗漏和值振幅", 0, 100},
    };
}

Descriptions special_descriptions(const Game& game, const tcpstyle& type) {
    return {
        {"f_num1", type.extra_label == "副号" ? "副号一" : type.extra_label, 1, game.extra_max},
        {"f_num1zf", "蓝号振幅", 0, game.extra_max},
        {"f_num2", "副号二", 2, 12, 12},
        {"f_hz", "副区和值", 3, 23, 23},
        {"f_cz", "副区差值", 1, 11, 11},
        {"f_aver", "副区平均值", 1, 12, 12},
        {"f_pd", "副区偏度", 0, 15, 15},
        {"f_sd", "副区散度", 0, 16, 16},
        {"f_num1yl", "蓝号遗漏", 0, 150, 150},
        {"f_num2yl", "副号二遗漏", 0, 150, 150},
    };
}

Descriptions position_descriptions(const Game& game, const tcpstyle&) {
    Descriptions all;
    for (int position = 1; position <= 7; ++position) {
        const QString key = "z_num" + QString::number(position);
        const QString caption = "红号" + chinese_numeral(position);
        all.push_back({key, caption, 1, game.number_max, game.number_max});
        all.push_back({key + "_w", caption + "尾数", 0, 9});
        all.push_back({key + "yl", caption + "遗漏", 0, 150, position <= 5 ? std::optional(150) : std::nullopt});
        all.push_back({key + "yl_toall", caption + "全局遗漏", 0, 150});
    }
    return all;
}

Descriptions remainder_descriptions(const Game& game, const tcpstyle&) {
    Descriptions all;
    for (int divisor = 3; divisor <= 5; ++divisor) {
        for (int remainder = 0; remainder < divisor; ++remainder) {
            all.push_back({QString("z_c%1y%2").arg(divisor).arg(remainder),
                           QString("除%1余%2个数").arg(divisor).arg(remainder), 0, game.playway_main_count});
        }
    }
    return all;
}

Descriptions line_descriptions(const Game&, const tcpstyle&) {
    Descriptions all;
    for (const LinePair pair : line_pairs()) {
        const QString positions = QString("%1_%2").arg(pair.later).arg(pair.earlier);
        all.push_back({pair.key("xh"), "线和" + positions, 3, 65});
        all.push_back({pair.key("xc"), "线差" + positions, 1, 32});
        if (pair.later == last_line_position) continue;
        const bool extremes = pair.later == 6 && pair.earlier == 1;
        all.push_back({pair.key("xh") + "zf", "线和" + positions + (extremes ? "(极和)振幅" : "振幅"), 0, 65});
        all.push_back({pair.key("xc") + "zf", "线差" + positions + (extremes ? "(极差)振幅" : "振幅"), 0, 32});
    }
    return all;
}

}  // namespace

std::optional<tsetaccostr> indicator_describe(const QString& key, const Game& game, const tcpstyle& type) {
    for (const auto family :
         {main_descriptions, special_descriptions, position_descriptions, remainder_descriptions, line_descriptions}) {
        for (const Description& known : family(game, type)) {
            if (key == known.key) return tsetaccostr{key, known.caption, known.min, known.max};
            if (known.amplitude_max && key == known.key + "zf") {
                return tsetaccostr{key, known.caption + "振幅", 0, *known.amplitude_max};
            }
        }
    }
    return std::nullopt;
}

}  // namespace lumora
