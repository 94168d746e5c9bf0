#include "killfix/random_formula.h"

#include <utility>

namespace lumora::killfix {
namespace {

template <typename Term>
QString sum_text(const WeightedSum& sum, Term term) {
    QString text = "(";
    int back = 0;
    for (const int coefficient : sum.coefficients)
        text += '(' + QString::number(coefficient) + '*' + term(QString::number(++back)) + ")+";
    // Neither evaluator reads "+-5".
    return text + QString::number(sum.constant) + ")%" + QString::number(sum.range.size()) +
           (sum.range.min < 0 ? "" : "+") + QString::number(sum.range.min);
}

}  // namespace

void WeightedSum::randomise(int depth, Random& random) {
    std::uniform_int_distribution<int> percent(0, 99);
    coefficients.resize(depth);
    for (int& coefficient : coefficients) coefficient = percent(random);
    constant = percent(random);
}

std::optional<std::int32_t> WeightedSum::value(std::span<const std::int32_t> earlier_values) const {
    std::int32_t sum = 0;
    for (std::size_t i = 0; i < coefficients.size(); ++i) {
        const std::int64_t product = std::int64_t(coefficients[i]) * earlier_values[i];
        if (!std::in_range<std::int32_t>(product) || !std::in_range<std::int32_t>(sum + product)) return std::nullopt;
        sum += std::int32_t(product);
    }
    const std::int64_t total = std::int64_t(sum) + constant;
    if (!std::in_range<std::int32_t>(total)) return std::nullopt;
    const std::int64_t folded = total % range.size() + range.min;
    return std::in_range<std::int32_t>(folded) ? std::optional(std::int32_t(folded)) : std::nullopt;
}

QString WeightedSum::text(const QString& indicator) const {
    return sum_text(*this, [&](const QString& back) { return "ref(" + indicator + ',' + back + ')'; });
}

QString WeightedSum::quick_text(const QString& key) const {
    return sum_text(*this, [&](const QString& back) { return "[-" + back + ']' + key; });
}

QString random_formula(ValueRange range, Random& random) {
    WeightedSum sum{.range = range};
    sum.randomise(6, random);
    return sum.text("z_hw");
}

QStringList random_formulas(int count, ValueRange range, Random& random) {
    QStringList formulas;
    while (formulas.size() < count) formulas << random_formula(range, random);
    return formulas;
}

}  // namespace lumora::killfix
