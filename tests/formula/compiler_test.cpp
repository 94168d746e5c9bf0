#include "formula/compiler/variables.h"
#include "formula/keywords/keyword.h"
#include "formula/real_formula.h"
#include "formula_fixture.h"

namespace lumora {
namespace {

using FormulaCompiler = FormulaFixture;

TEST_F(FormulaCompiler, AppliesOperatorsByPriorityFromTheLeft) {
    expect_values({{"007", 7},
                   {"-5+3", -2},
                   {"(10)-(3)-2", 5},
                   {"2+3*4", 14},
                   {"(2+3)*4", 20},
                   {"((7))", 7},
                   {"7/2*2", 6},
                   {"(0-(7))/2", -3},
                   {"(0-(7))%3", -1},
                   {"2+3>4", 1},
                   {"3>2=1", 1},
                   {"2<2", 0},
                   {"3&6", 2},
                   {"3#6", 7},
                   {"3^6", 5},
                   {"3>2&4<5", 1},
                   {"35!33", 2},
                   {"66!33", 33},
                   {"0!5", 5},
                   {"(-3)!5", -3},
                   {"z_num5-z_num1-1", 15},
                   {"max(1,2)+min(3,max(4,5))", 5},
                   {"abs(-1,9)", 1},
                   {"if(1,4,1/0)", 4},
                   {"zqs", 3, 3},
                   {"jgf", 2'000'000'000}});
}

TEST_F(FormulaCompiler, ExpandsMacros) {
    expect_values({{"'a{z_num1+z_num2}*2-'A", 7}, {"'b*'b{1+2}", 9}, {"'a{2}+'b{'a*5}+'b", 22}, {"'和 {4}+'和 ", 8}});
}

TEST_F(FormulaCompiler, GivesNothingForWhatIsNoFormula) {
    const History history(core());
    for (const QString text :
         {"",          " 5",        "1 +2", "()",    "1+",        "3*-5",   "-5*3",     "(1,2)",   "(1",
          "1)",        "(1))+((2)", "max",  "max()", "max(1,,2)", "Max(1)", "z_num9",   "z_wh(1)", "if(1,2)",
          "sum(z_hz)", "[q]z_hz",   "'a{1", "{1}",   "'{1}",      "}'a{1}", "'a{1}+'ab"}) {
        EXPECT_FALSE(Formula::compile(text)) << qPrintable(text);
        EXPECT_TRUE(outcome(text, history.last()).startsWith("公式有误：")) << qPrintable(text);
    }
}

TEST_F(FormulaCompiler, SaysWhereAndWhyItStopped) {
    const std::vector<std::pair<QString, QString>> cases = {
        {"", "公式是空的"},
        {"ref(z_hz,1", "“(”没有配对的“)”（第4个字符）"},
        {"max(1,(2)", "“(”没有配对的“)”（第4个字符）"},
        {"(1))+((2)", "多余的“)”，前面没有与它配对的“(”（第4个字符）"},
        {"z_hz+", "运算符“+”后面缺少运算对象（第5个字符）"},
        {"*2", "运算符“*”前面缺少运算对象（第1个字符）"},
        {"3*-5", "运算符“*”后面缺少运算对象（第2个字符）"},
        {"z_hzz+1", "没有名为“z_hzz”的变量或常量（第1个字符）"},
        {"1+max", "“max”是函数，后面要有括号和参数（第3个字符）"},
        {"1+foo(2)", "没有名为“foo”的函数（第3个字符）"},
        {"if(1,2)", "函数“if”至少要有3个参数（第1个字符）"},
        {"max(1,,2)", "“max”的第2个参数是空的（第7个字符）"},
        {"max(1,z_x)", "没有名为“z_x”的变量或常量（第7个字符）"},
        {"max()", "“max”的括号里是空的（第5个字符）"},
        {"2*()", "括号里是空的（第3个字符）"},
        {"1 +2", "公式里不能有空格（第2个字符）"},
        {"z_hz＋1", "不能识别的字符“＋”（第5个字符）"},
        {"[q]z_hz", "不能识别的字符“[”（第1个字符）"},
        {"(1,2)", "逗号只能用在函数的括号里，分隔参数（第3个字符）"},
        {"2(3)+1", "“2(3)”中缺少运算符（第1个字符）"},
        {"1+2z", "“2z”不是数字，名称也不能以数字开头（第3个字符）"},
        {"'a{1}+'ab", "“(1)b”中缺少运算符（宏展开后的第5个字符）"},
        {"'a{1", "宏的“{”没有配对的“}”"},
        {"{1}", "宏没有名称，应写成'名称{内容}"},
    };
    const History history(core());
    for (const auto& [text, reason] : cases) {
        const auto compiled = Formula::compile_explained(text);
        ASSERT_TRUE(std::holds_alternative<FormulaFault>(compiled)) << qPrintable(text);
        EXPECT_EQ(std::get<FormulaFault>(compiled).text(), reason) << qPrintable(text);
        EXPECT_EQ(outcome(text, history.last()), "公式有误：" + reason) << qPrintable(text);
    }
    // Where compiling throws, the explained compiling names the fault instead.
    EXPECT_EQ(std::get<FormulaFault>(Formula::compile_explained("z_num1*1.5")).text(),
              "“1.5”不是正确的数字（第8个字符）");
    EXPECT_EQ(std::get<FormulaFault>(Formula::compile_explained("max(" + QString("1,").repeated(2005) + "2)")).text(),
              "“max”的参数多于2005个（第1个字符）");
    EXPECT_TRUE(std::holds_alternative<Formula>(Formula::compile_explained("max(1,(2))")));
}

TEST_F(FormulaCompiler, AddsTheReasonToAMessageAfterItsOwnText) {
    const FormulaFault fault{"“(”没有配对的“)”", 3};
    EXPECT_EQ(with_fault("第3条公式有误：", fault), "第3条公式有误：“(”没有配对的“)”（第4个字符）");
    EXPECT_EQ(with_fault("公式有误:", fault), "公式有误:“(”没有配对的“)”（第4个字符）");
    EXPECT_EQ(with_fault("公式有误或无权使用该公式，请核对！", fault),
              "公式有误或无权使用该公式，请核对！\n“(”没有配对的“)”（第4个字符）");
    EXPECT_EQ(with_fault("公式有误", fault), "公式有误：“(”没有配对的“)”（第4个字符）");
}

TEST_F(FormulaCompiler, ReportsMalformedNumbersAndTooManyArguments) {
    expect_error("'3-2' is not a valid integer value", {"3-2", "max(3-2)"});
    expect_error("'1.5' is not a valid integer value", {"z_num1*1.5", "foo(1.5)", "foo+1.5"});
    expect_error("'2147483648' is not a valid integer value", {"2147483648"});
    EXPECT_FALSE(Formula::try_compile("3-2"));
    expect_values({{"max(" + QString("1,").repeated(2004) + "2)", 2}});
    expect_error("Range check error", {"max(" + QString("1,").repeated(2005) + "2)"});
}

TEST_F(FormulaCompiler, ArithmeticIsChecked) {
    expect_error("Integer overflow", {"2147483647+1", "jgf*z_num1", "(-2147483648)-1", "(-2147483648)/(-1)",
                                      "(-2147483648)%(-1)", "abs(-2147483648)", "5!(-1)"});
    expect_error("Division by zero", {"7/0", "z_hz%0", "5!0"});
}

TEST_F(FormulaCompiler, SurvivesHostileTexts) {
    const auto nested = [](const QString& open, const QString& close, int depth) {
        return open.repeated(depth) + "z_num1" + close.repeated(depth);
    };
    QString doubling = "'m0_{1}";
    for (int i = 0; i < 60; ++i) doubling += QString("+'m%1_{'m%2_+'m%2_}").arg(i + 1).arg(i);
    for (const QString& text : {nested("(", ")", 100'000), nested("abs(", ")", 100'000), nested("1+", "", 100'000),
                                nested("foo(1+", "+1)", 60), doubling, QString("'a{'a'a{}"), QString("'a{'a{'a}")}) {
        EXPECT_FALSE(Formula::compile(text)) << qPrintable(text.left(40));
        EXPECT_FALSE(RealFormula::float_compile(text)) << qPrintable(text.left(40));
    }
    expect_values({{nested("1+", "", 2000), 2003},
                   {nested("aver(", ")", 100), 3},
                   {nested("zf(", ")", 100), 1, 2},
                   {nested("e_fgz(", ",2,1)", 100), 0, 1}});
}

TEST_F(FormulaCompiler, RejectsAVariableWithoutAValueAtTheCursor) {
    core().working_set.at(2).fields[dissected_value_field] = no_variable_value;
    core().working_set.at(3).fields[dissected_value_field] = 8;
    core().working_set.setrecno(2);
    EXPECT_FALSE(Formula::compile("test+1", core()));
    EXPECT_FALSE(RealFormula::float_compile("test+1", core()));
    core().working_set.setrecno(3);
    EXPECT_EQ(Formula::compile("test+1", core())->value(core()), 9);
}

TEST_F(FormulaCompiler, KnowsTheWholeVocabulary) {
    std::set<QString> names;
    for (const Keyword& keyword : formula_keywords()) names.insert(keyword.name);
    EXPECT_EQ(names.size(), 102);
    for (const FormulaVariable& variable : formula_variables()) names.insert(variable.name);
    EXPECT_EQ(names.size(), 102 + 125);
}

TEST_F(FormulaCompiler, HandsMarkedTextsToTheQuickEvaluator) {
    EXPECT_EQ(Formula::compile_either("[q]1+z_num1*3")->series(core()), Numbers({6, 9, 12, 9, 12}));
    EXPECT_EQ(Formula::compile_either("1+z_num1*3")->value(core()), 10);
    EXPECT_EQ(error_of([&] { Formula::compile_either("[q]foo(1)")->value(core()); }), "foo函数不存在");
}

TEST_F(FormulaCompiler, ComputesInRealNumbers) {
    const History history(core());
    const auto value = [&](const char* text) { return RealFormula::float_compile(text).value().value(history.last()); };
    const std::pair<const char*, double> values[] = {{"1.5*2", 3},
                                                     {"7/2+1", 4.5},
                                                     {"z_num1-.5", 2.5},
                                                     {"7.9%2", 1},
                                                     {"(-7.5)%2", -1},
                                                     {"3.7&6", 2},
                                                     {"3#6", 7},
                                                     {"3^6", 5},
                                                     {"2.5>2", 1},
                                                     {"2.5<2", 0},
                                                     {"2.5=2.5", 1},
                                                     {"abs(-0.25)", 0.25},
                                                     {"ref(z_hz,1.9)", 46},
                                                     {"roundto(z_hz/3,-1)", 14.7},
                                                     {"roundto(2.345,-2)", 2.34},
                                                     {"roundto(2.355,-2)", 2.36},
                                                     {"roundto(1250,2)", 1200},
                                                     {"roundto(3.5,0)", 4}};
    for (const auto& [text, expected] : values) EXPECT_DOUBLE_EQ(value(text), expected) << text;

    for (const char* text : {"35!33", "max(1,2)", "ref(1)"}) EXPECT_FALSE(RealFormula::float_compile(text)) << text;
    const std::pair<const char*, const char*> errors[] = {{"1/0", "Floating point division by zero"},
                                                          {"0/0", "Invalid floating point operation"},
                                                          {"1%0.5", "Division by zero"},
                                                          {"roundto(1,38)", "Range check error"},
                                                          {"ref(1,jgf*2)", "Range check error"},
                                                          {"jgf*jgf*jgf&1", "Invalid floating point operation"},
                                                          {"3-2", "'3-2' is not a valid floating point value"}};
    for (const auto& [text, message] : errors) EXPECT_EQ(error_of([&] { value(text); }), message) << text;
}

}  // namespace
}  // namespace lumora
