#include <utility>

#include "formula/quick/functions.h"
#include "formula/quick/program.h"
#include "platform/text.h"

namespace lumora {
namespace {

constexpr int max_call_depth = 100;
constexpr double max_evaluations = 1e7;

/// Ends the parse of a text, and of every call around it.
struct Fault {
    QString message;
};

bool is_operator(QChar c) {
    return QStringView(u"+-*/%!&#><=").contains(c);
}

class QuickParser {
public:
    QuickParser(QStringView text, QuickNesting nesting, std::vector<QuickStep>& steps)
        : text_(text), nesting_(nesting), steps_(steps) {}

    void parse() {
        if (text_.isEmpty()) throw Fault{"你还未输入公式"};
        if (nesting_.depth > max_call_depth || nesting_.evaluations > max_evaluations) throw Fault{"公式嵌套过深"};
        // What follows a blank, or anything unexpected after a ")", is ignored.
        while (read_term()) {
            while (peek() == ')') close_group();
            if (!is_operator(peek())) return;
            joint_ = text_[position_++].unicode();
        }
    }

private:
    bool at_end() const { return position_ >= text_.size(); }
    QChar peek() const { return at_end() ? QChar() : text_[position_]; }
    bool at_operand_end() const { return at_end() || is_operator(peek()) || peek() == ')' || peek() == ' '; }
    QStringView text_from(qsizetype start) const { return text_.mid(start, position_ - start); }

    /// Reads any "(" and an operand. False when the text breaks off after a "(" or inside an offset, which is no fault.
    bool read_term() {
        const char* complaint = position_ > 0        ? "运算符号后只能接指标或数据或括号"
                                : nesting_.depth > 0 ? "函数参数开头只能是指标或数据或括号"
                                                     : "公式开头只能是指标或数据或括号";
        while (peek() == '(') {
            open_group();
            if (at_end()) return false;
            complaint = "\"(\"后应接数据或指标";
        }
        IndicatorEvaluator operand;
        if (is_ascii_digit(peek())) {
            operand = read_number();
        } else if (is_ascii_letter(peek())) {
            operand = read_name();
        } else if (peek() == '[') {
            operand = read_offset_name();
            if (!operand) return false;
        } else {
            throw Fault{complaint};
        }
        steps_.push_back({QuickStep::Kind::operand, joint_, std::move(operand)});
        return true;
    }

    void open_group() {
        if (++open_groups_ > max_open_parentheses) throw_range_error();
        steps_.push_back({QuickStep::Kind::open, std::exchange(joint_, 0)});
        ++position_;
    }

    void close_group() {
        if (--open_groups_ < 0) throw Fault{"括号不匹配或位置不当"};
        steps_.push_back({QuickStep::Kind::close});
        ++position_;
    }

    IndicatorEvaluator read_number() {
        const qsizetype start = position_;
        while (is_ascii_digit(peek())) ++position_;
        if (!at_operand_end()) throw Fault{"数值型数据不能是字符，或者指标名开头不能是数字"};
        return [number = to_int(text_from(start))](DrawRef) { return number; };
    }

    /// Empty when the text ends inside the brackets.
    IndicatorEvaluator read_offset_name() {
        const qsizetype start = ++position_;
        while (is_ascii_digit(peek()) || peek() == '-' || peek() == '+') ++position_;
        if (at_end()) return {};
        if (peek() != ']') throw Fault{"＂[＂没有＂]＂匹配"};
        const std::int64_t offset = to_int(text_from(start));
        ++position_;
        return [offset, named = read_name()](DrawRef at) { return named(at.earlier(-offset)); };
    }

    /// A key or a call. Its first character is taken unseen.
    IndicatorEvaluator read_name() {
        const qsizetype start = position_++;
        while (!at_operand_end() && peek() != '(') ++position_;
        return peek() == '(' ? read_call(text_from(start)) : indicator_evaluator(text_from(start), nesting_);
    }

    IndicatorEvaluator read_call(QStringView name) {
        const QuickFunction function = find_quick_function(name);
        if (!function) throw Fault{name.toString() + "函数不存在"};
        const auto parse_argument = [this](QStringView text, double repeats) -> IndicatorEvaluator {
            tgs::Program argument;
            QuickParser(text, nesting_.inner(repeats), argument.steps).parse();
            return [argument = std::move(argument)](DrawRef at) { return argument.run(at); };
        };
        IndicatorEvaluator call = function({read_arguments(), parse_argument, nesting_.inner(1)});
        if (!at_operand_end()) throw Fault{"函数体后只能接运算符或括号"};
        return call;
    }

    /// From the "(" of a call past its ")".
    std::vector<QStringView> read_arguments() {
        std::vector<QStringView> arguments;
        qsizetype depth = 0;
        for (qsizetype start = ++position_; !at_end(); ++position_) {
            const QChar c = peek();
            if (depth == 0 && (c == ',' || c == ')')) {
                arguments.push_back(text_from(start));
                start = position_ + 1;
            }
            if (c == '(') ++depth;
            if (c == ')' && --depth < 0) {
                ++position_;
                return arguments;
            }
        }
        throw Fault{"函数体不正确,括号不匹配"};
    }

    QStringView text_;
    QuickNesting nesting_;
    std::vector<QuickStep>& steps_;
    qsizetype position_ = 0;
    char16_t joint_ = 0;
    int open_groups_ = 0;
};

}  // namespace

tgs::Program parse_quick_formula(QStringView text, QuickNesting nesting) {
    tgs::Program program;
    try {
        QuickParser(text, nesting, program.steps).parse();
    } catch (const Fault& fault) {
        program.ok = false;
        program.error_text = fault.message;
    } catch (const Error& error) {
        program.ok = false;
        program.error_text = error.message();
        program.raised = error;
    }
    return program;
}

}  // namespace lumora
