#include "formula/real_formula.h"

#include <cmath>
#include <functional>

#include "formula/checked.h"
#include "formula/compiler/compiler.h"

namespace lumora {

/// A node of a real-number formula.
class tbtreenode_float {
public:
    virtual ~tbtreenode_float() = default;
    virtual double value(DrawRef at) const = 0;
};

namespace {

using RealTree = std::shared_ptr<const tbtreenode_float>;

template <typename Function>
RealTree node_of(Function function) {
    struct Node final : tbtreenode_float {
        explicit Node(Function&& body) : body(std::move(body)) {}
        double value(DrawRef at) const override { return body(at); }
        Function body;
    };
    return RealTree(new Node(std::move(function)));
}

[[noreturn]] void throw_invalid_operation() {
    throw Error("Invalid floating point operation");
}

double finite(double value) {
    if (!std::isfinite(value)) throw Error("Floating point overflow");
    return value;
}

std::int64_t whole_part(double value) {
    if (std::abs(value) >= 0x1p63) throw_invalid_operation();
    return std::int64_t(value);
}

double divide(double a, double b) {
    if (b != 0) return a / b;
    if (a == 0) throw_invalid_operation();
    throw Error("Floating point division by zero");
}

/// To a multiple of 10 to the power `digits`, halves to even.
double roundto(double x, int digits) {
    const double unit = std::pow(10.0, digits);
    const double quotient = finite(x / unit);
    // A written half such as 2.345 is stored a trifle off, and still counts as a half.
    const double half = std::floor(quotient) + 0.5;
    const bool is_half = std::abs(quotient - half) <= std::min(std::abs(quotient) * 4e-16, 1e-6);
    const double units = std::nearbyint(is_half ? half : quotient);
    return finite(digits < 0 ? units / std::pow(10.0, -digits) : units * unit);
}

template <typename Apply>
RealTree binary(RealTree left, RealTree right, Apply apply) {
    return node_of([=](DrawRef at) {
        const double a = left->value(at);
        return finite(apply(a, right->value(at)));
    });
}

template <typename Apply>
RealTree bitwise(RealTree left, RealTree right, Apply apply) {
    return binary(left, right, [=](double a, double b) { return double(apply(whole_part(a), whole_part(b))); });
}

RealTree remainder_of(RealTree left, RealTree right) {
    return node_of([=](DrawRef at) {
        const std::int64_t b = whole_part(right->value(at));
        const std::int64_t a = whole_part(left->value(at));
        if (b == 0) throw_division_by_zero();
        return double(a % b);
    });
}

struct RealLanguage {
    using Tree = RealTree;

    static Tree literal(QStringView text) {
        bool ok = false;
        const double value = text.toDouble(&ok);
        if (!ok) throw Error(QString("'%1' is not a valid floating point value").arg(text.left(80)));
        return node_of([value](DrawRef) { return value; });
    }

    static Tree variable(const FormulaVariable& variable) { return node_of(variable.value); }

    static std::optional<Tree> call(QStringView name, std::vector<Tree> args) {
        const Tree x = args[0];
        if (name == u"abs") return node_of([x](DrawRef at) { return std::abs(x->value(at)); });
        if (args.size() < 2) return std::nullopt;
        if (name == u"roundto") {
            return binary(x, args[1],
                          [](double a, double b) { return roundto(a, checked_range(whole_part(b), -37, 37)); });
        }
        if (name != u"ref") return std::nullopt;
        return node_of([x, n = args[1]](DrawRef at) {
            return x->value(at.earlier(checked_range(whole_part(n->value(at)), INT32_MIN, INT32_MAX)));
        });
    }

    static QString call_fault(QStringView name, std::size_t argument_count) {
        if (name != u"abs" && name != u"roundto" && name != u"ref") return QString("实数公式里没有函数“%1”").arg(name);
        if (name == u"abs" || argument_count >= 2) return {};
        return QString("函数“%1”至少要有2个参数").arg(name);
    }

    static std::optional<Tree> operation(char symbol, const Tree& left, const Tree& right) {
        switch (symbol) {
            case '&': return bitwise(left, right, std::bit_and());
            case '#': return bitwise(left, right, std::bit_or());
            case '^': return bitwise(left, right, std::bit_xor());
            case '>': return binary(left, right, std::greater());
            case '<': return binary(left, right, std::less());
            case '=': return binary(left, right, std::equal_to());
            case '+': return binary(left, right, std::plus());
            case '-': return binary(left, right, std::minus());
            case '*': return binary(left, right, std::multiplies());
            case '/': return binary(left, right, divide);
            case '%': return remainder_of(left, right);
            default: return std::nullopt;
        }
    }
};

}  // namespace

std::optional<RealFormula> RealFormula::float_compile(const QString& text) {
    const auto root = tmycompiler<RealLanguage>::compile(text, std::nullopt, Malformed::throws);
    if (const auto* tree = std::get_if<RealTree>(&root)) return RealFormula(*tree);
    return std::nullopt;
}

std::optional<RealFormula> RealFormula::float_compile(const QString& text, const Core& core) {
    const History history(core);
    const auto root = tmycompiler<RealLanguage>::compile(text, history.current(), Malformed::throws);
    if (const auto* tree = std::get_if<RealTree>(&root)) return RealFormula(*tree);
    return std::nullopt;
}

std::variant<RealFormula, FormulaFault> RealFormula::compile_explained(const QString& text) {
    auto root = tmycompiler<RealLanguage>::compile(text, std::nullopt, Malformed::is_fault);
    if (auto* fault = std::get_if<FormulaFault>(&root)) return std::move(*fault);
    return RealFormula(std::get<RealTree>(root));
}

double RealFormula::value(DrawRef at) const {
    return root_->value(at);
}

}  // namespace lumora
