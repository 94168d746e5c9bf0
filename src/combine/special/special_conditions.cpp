#include "combine/special/special_conditions.h"

#include <cmath>

#include "formula/number_properties.h"
#include "platform/error.h"

namespace lumora {
namespace {

using Kind = StandardRule::Kind;

constexpr StandardRule either(const char* name, const char* caption, std::array<const char*, 2> classes,
                              bool (*is_first_class)(int, const Game&)) {
    return {
        .kind = Kind::either, .name = name, .caption = caption, .classes = classes, .is_first_class = is_first_class};
}

constexpr StandardRule valued(const char* name, const char* caption, const char* formula, const char* indicator_name) {
    return {
        .kind = Kind::values, .name = name, .caption = caption, .formula = formula, .indicator_name = indicator_name};
}

constexpr StandardRule mean(const char* name, const char* caption, int draws) {
    return {.kind = Kind::mean, .name = name, .caption = caption, .draws = draws};
}

constexpr StandardRule blue_rules[] = {
    either("bluejo", "奇偶", {"奇数", "偶数"}, [](int number, const Game&) { return number % 2 != 0; }),
    either("bluezh", "质数合数", {"质数", "合数"}, [](int number, const Game&) { return is_prime(number); }),
    either("bluedxq", "大小区", {"小数区", "大数区"},
           [](int number, const Game& game) { return number <= game.extra_max / 2; }),
    valued("bluec3ys", "除三余数", "f_num1%3", "蓝号除3余数"),
    valued("bluec4ys", "除四余数", "f_num1%4", "蓝号除4余数"),
    valued("bluec5ys", "除五余数", "f_num1%5", "蓝号除5余数"),
    valued("bluezf", "绝对振幅", "zf(f_num1)", "蓝号振幅"),
    valued("blueyl", "遗漏值", "ylz(f_num1)", "蓝号遗漏"),
    mean("bluetwojz", "二期均值", 2),
    mean("bluethreejz", "三期均值", 3),
    mean("bluefourjz", "四期均值", 4),
    mean("bluefivejz", "五期均值", 5),
    mean("bluetenjz", "十期均值", 10),
};

constexpr StandardRule second_zone_rules[] = {
    valued("f_num1", "副号一", "f_num1", "副号一"),
    valued("f_num2", "副号二", "f_num2", "副号二"),
    valued("f_aver", "副区平均值", "aver(f_num1,f_num2)", "副区平均值"),
    valued("f_hz", "副区和值", "f_num1+f_num2", "副区和值"),
    valued("f_cz", "副区差值", "abs(f_num2-f_num1)", "副区差值"),
};

double mean_bound(const QString& text) {
    bool is_number = false;
    const double bound = text.trimmed().toDouble(&is_number);
    if (!is_number || !std::isfinite(bound)) throw Error("均值范围“" + text + "”不是有效的数值");
    return bound;
}

}  // namespace

std::span<const StandardRule> standard_rules(SpecialZone zone) {
    if (zone == SpecialZone::blue) return blue_rules;
    return second_zone_rules;
}

void StandardCondition::select(bool on, Kind kind, const Game& game) {
    selected = on;
    if (!on && kind != Kind::values) tolerant = false;
    if (kind != Kind::mean) return;
    from = on ? "1" : "";
    to = on ? QString::number(game.extra_max) : "";
}

std::pair<double, double> StandardCondition::bounds() const {
    return {mean_bound(from), mean_bound(to)};
}

void SpecialConditions::reset(const Game& game) {
    tolerance.limited = false;
    for (std::size_t i = 0; i < standard.size(); ++i) {
        standard[i].select(false, standard_rules(zone)[i].kind, game);
        if (zone == SpecialZone::second) standard[i].values.clear();
    }
}

}  // namespace lumora
