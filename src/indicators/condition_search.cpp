#include "indicators/condition_search.h"

#include <algorithm>

#include "formula/formula.h"
#include "formula/formula_share.h"
#include "indicators/derivation.h"
#include "indicators/value_offer.h"
#include "platform/error.h"

namespace lumora {
namespace {

using Values = std::vector<std::int32_t>;
using Series = std::span<const std::int32_t>;

constexpr SearchFeature features[] = {
    {"cb_tx_zb", "指标本身", "{F}"},           {"cb_tx_sj", "升降", "sj({F})"},
    {"cb_tx_jo", "奇偶", "jo({F})"},           {"cb_tx_zh", "质合", "zh({F})"},
    {"cb_tx_wdzh", "尾的质合", "zh({P}%10)"},  {"cb_tx_wddx", "尾的大小", "dx({F})"},
    {"cb_tx_wddzx", "尾的大中小", "dzx({F})"}, {"cb_tx_012", "012路", "{P}%3"},
    {"cb_tx_c4ys", "除4余数", "{P}%4"},        {"cb_tx_c5ys", "除5余数", "{P}%5"},
    {"cb_tx_c6ys", "除6余数", "{P}%6"},        {"cb_tx_wdyy", "尾的阴阳", "yy({F})"},
    {"cb_tx_wdlwr", "尾的冷温热", "lwr({F})"}, {"cb_tx_lgc", "邻孤传", "lgc({F})"},
    {"cb_tx_fgz", "复隔中", "fgz({F})"},       {"cb_tx_spj", "升平降", "spj({F})"},
    {"cb_tx_ys", "除{N}余数", "{P}%{N}"},
};

int real_draw_count(const History& history) {
    return int(std::ranges::count_if(history.draws(), &draw_record::is_real));
}

/// Nothing for a subject that is faulty.
std::optional<Values> series_of(const IndicatorEntry& subject, const History& history, int from, int to) {
    try {
        return Formula::require(subject.code).series(history, from, to);
    } catch (const Error&) {
        return std::nullopt;
    }
}

std::vector<tselfzbnode> conditions_from(const IndicatorEntry& subject, Series series, const SearchOptions& options) {
    std::vector<tselfzbnode> conditions;
    const auto consider = [&](const QString& theory, Values allowed) {
        if (allowed.empty() || std::ssize(allowed) > max_condition_values) return;
        const bool excludes_one =
            std::ranges::any_of(series, [&](int value) { return !std::ranges::binary_search(allowed, value); });
        if (!excludes_one) return;
        conditions.push_back({subject.caption + theory, subject.code, options.tolerant, std::move(allowed)});
    };
    if (options.longest_run) consider("(遗传极限)", values_after_longest_run(series));
    if (options.sequence_lengths) consider("(序列)", values_after_sequence(series, *options.sequence_lengths));
    // Theories that leave the next draw no value in common cannot both hold, and together would reject every bet.
    if (conditions.size() == 2 && std::ranges::none_of(conditions[0].values, [&](std::int32_t value) {
            return std::ranges::binary_search(conditions[1].values, value);
        })) {
        conditions.clear();
    }
    return conditions;
}

/// Hands `examine` the index of each subject and its values at the records from..to, and returns the captions of the
/// faulty ones.
QStringList for_each_series(const History& history, int from, int to, const SearchOptions& options,
                            const SearchProgress& progress, const std::function<void(int, Series)>& examine) {
    QStringList faulty;
    for (int index = 0; progress(index) && index < std::ssize(options.subjects); ++index) {
        if (const auto series = series_of(options.subjects[index], history, from, to)) {
            examine(index, *series);
        } else {
            faulty << options.subjects[index].caption;
        }
    }
    return faulty;
}

}  // namespace

IndicatorEntry SearchFeature::apply(const IndicatorEntry& source, int divisor) const {
    const QString number = QString::number(divisor);
    const QString given = typed_formula(source.code);
    QString code = QString(formula).replace("{N}", number);
    if (code == "{F}") return {given, source.caption};
    if (code.contains("{P}")) {
        code.replace("{P}", as_operand(given));
    } else {
        code.replace("{F}", given);
    }
    return {code, source.caption + "的" + QString(title).replace("{N}", number)};
}

std::span<const SearchFeature> search_features() {
    return features;
}

Values values_after_longest_run(Series series) {
    if (series.empty()) return {};
    const std::int32_t latest = series.back();
    int run = 0;
    int longest_earlier = 0;
    for (const std::int32_t value : series) {
        if (value == latest) {
            ++run;
        } else {
            longest_earlier = std::max(longest_earlier, std::exchange(run, 0));
        }
    }
    if (longest_earlier == 0 || run < longest_earlier) return {};
    Values others = united_values({}, series);
    std::erase(others, latest);
    return others;
}

Values values_after_sequence(Series series, Between<int> lengths) {
    const int count = int(series.size());
    int longest = std::max(lengths.from, 1);
    Values followers;
    for (int next = 1; next < count; ++next) {
        int length = 0;
        while (length < std::min(lengths.to, next) && series[next - 1 - length] == series[count - 1 - length]) ++length;
        if (length < longest) continue;
        if (length > std::exchange(longest, length)) followers.clear();
        followers.push_back(series[next]);
    }
    return united_values({}, followers);
}

SearchResult search_for_conditions(const History& history, Between<int> records, const SearchOptions& options,
                                   const SearchProgress& progress) {
    SearchResult result;
    const auto examine = [&](int subject, Series series) {
        std::ranges::move(conditions_from(options.subjects[subject], series, options),
                          std::back_inserter(result.conditions));
    };
    const int last = std::min(records.to, real_draw_count(history));
    result.faulty = for_each_series(history, records.from, last, options, progress, examine);
    return result;
}

QString Tally::text() const {
    return QString("一共%1个条件,其中错误的条件%2个,正确的条件%3个").arg(right + wrong).arg(wrong).arg(right);
}

TrialResult try_search_on_history(const History& history, const Trial& trial, const SearchOptions& options,
                                  const SearchProgress& progress) {
    const int last_end = std::min(trial.ends.to, real_draw_count(history) - 1);
    const auto start_for = [&](int end) { return trial.window ? std::max(end - *trial.window + 1, 1) : trial.start; };
    // Tidying judges by all draws, whichever are searched.
    const int first = trial.share_limit ? 1 : start_for(trial.ends.from);

    TrialResult result;
    result.tallies.resize(std::max(last_end - trial.ends.from + 1, 0));
    const auto examine = [&](int subject, Series series) {
        for (int end = std::max(trial.ends.from, start_for(trial.ends.from)); end <= last_end && progress(subject);
             ++end) {
            const Series known = series.first(end - first + 1);
            const Series searched = known.subspan(start_for(end) - first);
            const auto conditions = conditions_from(options.subjects[subject], searched, options);
            if (conditions.empty() || (trial.share_limit && !share_within_limit(known, *trial.share_limit))) continue;
            Tally& tally = result.tallies[end - trial.ends.from];
            for (const tselfzbnode& condition : conditions) {
                ++(condition.holds(series[end + 1 - first]) ? tally.right : tally.wrong);
            }
        }
    };
    result.faulty = for_each_series(history, first, last_end + 1, options, progress, examine);
    return result;
}

}  // namespace lumora
