#include "indicators/derivation.h"

#include <algorithm>
#include <numeric>

#include "indicators/conditions.h"
#include "platform/error.h"
#include "platform/text.h"

namespace lumora {
namespace {

constexpr Derivation derivations[] = {
    {"cb_zf", "振幅", "的振幅", "zf({F})"},
    {"cb_yl", "遗漏", "的{L}期遗漏", "ylz_limit({F},{L})"},
    {"cb_ylzf", "遗漏振幅", "的{L}期遗漏振幅", "zf(ylz_limit({F},{L}))"},
    {"cb_zfyl", "振幅遗漏", "的振幅的{L}期遗漏", "ylz_limit(zf({F}),{L})"},
    {"cb_ws", "尾数", "的尾数", "{T}"},
    {"cb_zfws", "振幅的尾数", "的振幅尾数", "zf({F})%10"},
    {"cb_ylws", "遗漏的尾数", "的{L}期遗漏的尾数", "ylz_limit({F},{L})%10"},
    {"cb_ylzfws", "遗漏振幅的尾数", "的{L}期遗漏振幅的尾数", "zf(ylz_limit({F},{L}))%10"},
    {"cb_zfylws", "振幅遗漏的尾数", "的振幅的{L}期遗漏的尾数", "ylz_limit(zf({F}),{L})%10"},
    {"cb_wszf", "尾数的振幅", "的尾数振幅", "zf({T})"},
    {"cb_wsyl", "尾数的遗漏", "的尾数的{L}期遗漏", "ylz_limit({T},{L})"},
    {"cb_wsylzf", "尾数的遗漏振幅", "的尾数的{L}期遗漏振幅", "zf(ylz_limit({T},{L}))"},
    {"cb_wszfyl", "尾数的振幅遗漏", "的尾数振幅的{L}期遗漏", "ylz_limit(zf({T}),{L})"},
};

bool is_variable_or_call(const QString& formula) {
    auto at = std::ranges::find_if_not(formula, [](QChar c) { return c.isLetterOrNumber() || c == '_'; });
    if (at == formula.end()) return true;
    if (at == formula.begin() || *at != '(') return false;
    for (int depth = 0; at != formula.end(); ++at) {
        depth += (*at == '(') - (*at == ')');
        if (depth == 0) return at + 1 == formula.end();
    }
    return false;
}

int random_between(int low, int high, std::mt19937& random) {
    return std::uniform_int_distribution(low, high)(random);
}

/// Moves `count` items, drawn uniformly, to the front.
template <typename Item>
std::span<const Item> draw_some(std::vector<Item>& items, int count, std::mt19937& random) {
    for (int i = 0; i < count; ++i) std::swap(items[i], items[random_between(i, int(items.size()) - 1, random)]);
    return std::span<const Item>(items).first(count);
}

}  // namespace

QString as_operand(const QString& formula) {
    return is_variable_or_call(formula) ? formula : '(' + formula + ')';
}

IndicatorEntry Derivation::apply(const IndicatorEntry& source, int omission_limit) const {
    const QString limit = QString::number(omission_limit);
    QString code = QString(formula).replace("{L}", limit);
    // One replacement only: the source may hold braces of its own.
    if (code.contains("{T}")) {
        code.replace("{T}", as_operand(source.code) + "%10");
    } else {
        code.replace("{F}", source.code);
    }
    return {code, source.caption + QString(caption).replace("{L}", limit)};
}

std::span<const Derivation> usual_derivations() {
    return derivations;
}

IndicatorEntry patched_indicator(const IndicatorEntry& source, const QString& front, const QString& back) {
    const QString code = trim_line(front) + source.code + trim_line(back);
    return entered_indicator(code, "拼凑指标:" + code);
}

QStringList combine_feature_captions() {
    return {"奇数个数",
            "质数个数",
            "平均值",
            "尾组个数",
            "码组个数",
            "不定位遗传个数",
            "定位遗传个数",
            "跨度",
            "最大邻位间距",
            "最小邻位间距",
            "邻位间距个数",
            "高尾个数",
            "尾值三区大数个数",
            "尾值三区中数个数",
            "尾值三区小数个数",
            "除3余0个数",
            "除3余1个数",
            "除3除2个数",
            "除4余0个数",
            "除4余1个数",
            "除4除2个数",
            "除4除3个数",
            "除5余0个数",
            "除5余1个数",
            "除5除2个数",
            "除5余3个数",
            "除5余4个数",
            "和值",
            "和尾",
            "尾和"};
}

QStringList random_combinations(std::vector<IndicatorEntry> sources, const CombinationRecipe& recipe,
                                std::mt19937& random) {
    if (std::ssize(sources) < recipe.size) throw Error("组合中设定的指标个数不能大于可用指标个数。");
    if (recipe.last_digits) {
        for (IndicatorEntry& source : sources) source = {'(' + source.code + ")%10", source.caption + "的尾"};
    }
    const QStringList features = combine_feature_captions();
    QStringList lines;
    while (lines.size() < recipe.count) {
        const auto picked = draw_some(sources, recipe.size, random);
        const int feature = recipe.feature ? *recipe.feature : random_between(0, int(features.size()) - 1, random);
        const QString codes = join(picked, ",", std::mem_fn(&IndicatorEntry::code));
        const QString captions = join(picked, ",", std::mem_fn(&IndicatorEntry::caption));
        lines << IndicatorEntry{"combine(" + codes + ',' + QString::number(feature) + ')',
                                captions + "的组合的" + features[feature]}
                     .line();
    }
    return lines;
}

QStringList random_number_groups(const Game& game, int count, int least, int most, std::mt19937& random) {
    if (game.number_max > max_group_numbers) throw_range_error();
    if (least > most) throw Error("号码个数的最小值不能大于最大值。");
    if (least > game.number_count()) throw Error("每条指标包含号码的个数不能大于号码的总个数。");
    std::vector<int> pool(game.number_count());
    std::iota(pool.begin(), pool.end(), game.number_min);
    QStringList lines;
    while (lines.size() < count) {
        const int size = random_between(least, std::min(most, game.number_count()), random);
        lines << "e_hmzh(0," + join(draw_some(pool, size, random), ",") + ')';
    }
    return lines;
}

}  // namespace lumora
