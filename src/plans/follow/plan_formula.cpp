#include "plans/follow/plan_formula.h"

#include <QStringList>
#include <charconv>
#include <cmath>
#include <numeric>

#include "platform/error.h"

namespace lumora::plans {
namespace {

constexpr int max_section_parts = 300;
constexpr int significant_digits = 15;

/// The indicators (zb) that random formulas are made of.
constexpr std::array m_zb{
    "z_num1",    "z_num2",     "z_num3",     "z_dxhm",     "z_zxhm",   "z_pd",      "z_sd",           "z_aver",
    "z_zds",     "z_zxs",      "z_zjs",      "z_dsgs",     "z_jsgs",   "z_zsgs",    "z_ymgs",         "z_twycgs",
    "z_szycgs",  "z_wzgs",     "z_dds",      "z_ac",       "z_c3ys",   "z_c4ys",    "z_c6ys",         "z_c7ys",
    "z_c8ys",    "z_c9ys",     "z_dxmj",     "z_zxmj",     "z_zdjj",   "z_zxjj",    "z_jhlx",         "z_ohlx",
    "z_zhlx",    "z_hhlx",     "z_xlgs",     "z_zxlgs",    "z_yxlgs",  "z_hw+z_kd", "abs(z_hw-z_kd)", "z_hz",
    "z_wjh",     "z_fwjh",     "z_jwh",      "z_jshe",     "z_oshe",   "z_zshe",    "z_hshe",         "z_dxqdshe",
    "z_dxqxshe", "z_dzxqdshe", "z_dzxqzshe", "z_dzxqxshe", "z_c3yshe", "z_c4yshe",  "z_c5yshe",       "z_0lhe",
    "z_1lhe",    "z_2lhe",     "z_xjhe",     "z_djhe",     "z_xohe",   "z_dohe",    "z_xzhe",         "z_dzhe",
    "z_xhhe",    "z_dhhe"};

QChar either(std::mt19937& random, const char* operators) {
    return QChar(operators[random() % 2]);
}

/// An indicator, one of two operators and a coefficient of 1 to 1000.
QString random_term(std::mt19937& random, const char* operators) {
    QString term = QString("(%1)").arg(m_zb[random() % m_zb.size()]);
    term += either(random, operators);
    return term + QString::number(std::uniform_real_distribution(1.0, 1000.0)(random), 'g', significant_digits);
}

// Built in steps, so that a seed gives the same formula with every compiler.
QString random_part(std::mt19937& random) {
    QString part = "ref((" + random_term(random, "*/");
    part += either(random, "+-");
    part += random_term(random, "*/") + ')';
    part += either(random, "*/");
    return part + '(' + random_term(random, "+-") + "),1)";
}

}  // namespace

std::optional<PlanFormula> PlanFormula::compile(const QString& text) {
    auto formula = compile_explained(text);
    if (auto* compiled = std::get_if<PlanFormula>(&formula)) return std::move(*compiled);
    return std::nullopt;
}

std::variant<PlanFormula, FormulaFault> PlanFormula::compile_explained(const QString& text) {
    PlanFormula formula;
    const QStringList sections = text.split('~');
    qsizetype section_start = 0;
    for (int i = 0; i < max_plan_sections && i < sections.size(); ++i) {
        std::vector<std::pair<qsizetype, QString>> parts;  // with where they start in the text
        qsizetype part_start = section_start;
        for (const QString& part : sections[i].split('$')) {
            if (!part.isEmpty()) parts.emplace_back(part_start, part);
            part_start += part.size() + 1;
        }
        if (std::ssize(parts) > max_section_parts) {
            return FormulaFault{QString("第%1段的公式多于%2个").arg(i + 1).arg(max_section_parts)};
        }
        for (const auto& [start, part] : parts) {
            auto compiled = RealFormula::compile_explained(part);
            if (auto* fault = std::get_if<FormulaFault>(&compiled)) {
                if (fault->position >= 0 && !fault->after_macros) fault->position += start;
                return std::move(*fault);
            }
            formula.sections_[i].push_back(std::move(std::get<RealFormula>(compiled)));
        }
        section_start = part_start;
    }
    return formula;
}

void PlanFormula::ssjh_eval_gs(int section, FormulaRange range, DrawRef at, std::vector<std::int32_t>& row) const {
    if (section > 0 && sections_[section].empty()) return row.clear();
    row.resize(range.max - range.min + 1);
    std::iota(row.begin(), row.end(), std::int64_t(range.min));

    const std::size_t piece_length = std::to_string(range.max).size();
    std::size_t target = 0;
    for (const RealFormula& part : sections_[section]) {
        const std::string digits = general_format_digits(part.value(at));
        for (std::size_t start = 0; start + 1 < digits.size(); start += piece_length) {
            std::uint64_t piece = 0;
            std::from_chars(digits.data() + start, digits.data() + std::min(start + piece_length, digits.size()),
                            piece);
            std::swap(row[piece % row.size()], row[target]);
            target = (target + 1) % row.size();
        }
    }
}

std::string general_format_digits(double value) {
    if (value == 0) return "0";
    // "d.dddddddddddddde+XX"
    std::array<char, 32> text{};
    std::to_chars(text.begin(), text.end() - 1, std::abs(value), std::chars_format::scientific, significant_digits - 1);
    const int exponent = std::atoi(&text[significant_digits + 2]);
    text[1] = text[0];
    std::string digits(&text[1], significant_digits);
    digits.resize(digits.find_last_not_of('0') + 1);

    if (exponent < -5 || exponent >= significant_digits) return digits + std::to_string(std::abs(exponent));
    if (exponent < 0) return std::string(-exponent, '0') + digits;
    digits.resize(std::max<std::size_t>(digits.size(), exponent + 1), '0');
    return digits;
}

QString rand_plan_gs(std::mt19937& random, int range_size, int sections) {
    QStringList texts;
    while (texts.size() < sections) {
        QStringList parts;
        while (parts.size() * 10 < range_size) parts << random_part(random);
        texts << parts.join('$');
    }
    return texts.join('~');
}

}  // namespace lumora::plans
