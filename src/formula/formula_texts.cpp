#include "formula/formula_texts.h"

#include <QStringList>
#include <array>

#include "platform/error.h"

namespace lumora {
namespace {

struct PatternKind {
    const char* before;
    const char* after;
    const char* caption;
};

constexpr std::array<PatternKind, pattern_kind_count> pattern_kinds{{
    {"", "", ""},
    {"jo(", ")", "奇偶"},
    {"zh(", ")", "质合"},
    {"dx(", ")", "尾的大小"},
    {"yy(", ")", "尾的阴阳"},
    {"sj(", ")", "升降"},
    {"(", ")%3", "012路"},
    {"dzx(", ")", "尾的大中小"},
    {"lgc(", ")", "邻孤传"},
    {"fgz(", ")", "复隔中"},
    {"spj(", ")", "升平降"},
    {"lwr(", ")", "冷温热"},
}};

const PatternKind& pattern_kind(int kind) {
    return pattern_kinds[kind >= 0 && kind < pattern_kind_count ? kind : 0];
}

}  // namespace

int count_substring(const QString& part, const QString& text) {
    return part.isEmpty() ? 0 : int(text.split(part).size()) - 1;
}

QString remove_blanks(QString text) {
    return text.remove(' ');
}

void check_custom_formula_text(const QString& text) {
    if (text.isEmpty()) throw Error("自定义公式不能为空");
    if (text.count('[') != text.count(']')) throw Error(R"("["与"]"不匹配)");
    if (text.count('(') != text.count(')')) throw Error("\"(\"与\")\"不匹配");
    if (text.contains(' ')) throw Error("不能有空格");
}

bool uses_main_numbers_only(const QString& formula) {
    return !formula.contains("f_num");
}

QString wrap_pattern_expression(const QString& expression, int kind) {
    return pattern_kind(kind).before + expression + pattern_kind(kind).after;
}

QString pattern_caption(int kind) {
    return pattern_kind(kind).caption;
}

QString chinese_numeral(int n) {
    static const QStringList numerals{"0",  "一", "二", "三",   "四",   "五",   "六",   "七",
                                      "八", "九", "十", "十一", "十二", "十三", "十四", "十五"};
    return numerals.value(n);
}

int shown_draws_from_caption(const QString& caption) {
    for (const int draws : {36, 45, 54, 60, 66}) {
        if (caption == QString("显示%1期").arg(draws)) return draws;
    }
    return 0;
}

}  // namespace lumora
