#include "formula/keywords/keyword.h"

#include <QHash>

#include "formula/compiler/preparation.h"

namespace lumora {
namespace {

Travel travel_of_call(const Keyword& keyword, Arguments args) {
    Travel travel = travel_of(args);
    if (keyword.reach == Reach::steps) travel.visits *= 3;
    if (keyword.reach == Reach::window) travel.visits *= 100;
    if (keyword.distance_argument) {
        const Operand& distance = args[*keyword.distance_argument];
        travel.looks_ahead |= !distance.is_constant() || distance.constant() < 0;
    }
    return travel;
}

class CallNode final : public tbtreenode {
public:
    CallNode(const Keyword& keyword, std::vector<Operand> args)
        : tbtreenode(travel_of_call(keyword, args)), keyword_(keyword), args_(std::move(args)) {}

    std::int32_t value(DrawRef at) const override { return keyword_.evaluate(args_, at); }

    Operand prepared(const Operand&, Preparation& preparation) const override {
        // A jump comes to each draw of a series once, but to the same draw for every candidate.
        const bool revisits =
            keyword_.reach == Reach::jump ? preparation.is_for_candidates() : keyword_.reach != Reach::here;
        std::vector<Operand> args;
        args.reserve(args_.size());
        for (const Operand& argument : args_) {
            const Operand prepared = argument.prepared(preparation);
            args.push_back(revisits ? preparation.remembered(prepared) : prepared);
        }
        const Operand plain = make_node<CallNode>(keyword_, args);
        return keyword_.shortcut ? keyword_.shortcut({keyword_, args, plain, preparation}) : plain;
    }

private:
    const Keyword& keyword_;
    std::vector<Operand> args_;
};

const Keyword* find_keyword(QStringView name) {
    static const auto by_name = [] {
        QHash<QString, const Keyword*> table;
        for (const Keyword& keyword : formula_keywords()) table.insert(keyword.name, &keyword);
        return table;
    }();
    return by_name.value(name.toString());
}

}  // namespace

std::span<const Keyword> formula_keywords() {
    static const auto all = [] {
        std::vector<Keyword> keywords;
        for (const auto family :
             {general_keywords(), look_back_keywords(), distribution_keywords(), number_history_keywords(),
              matrix_keywords(), list_keywords(), list_history_keywords(), pattern_keywords(), chart_keywords()}) {
            keywords.insert(keywords.end(), family.begin(), family.end());
        }
        return keywords;
    }();
    return all;
}

std::optional<Operand> make_call(QStringView name, std::vector<Operand> arguments) {
    const Keyword* keyword = find_keyword(name);
    if (!keyword || std::ssize(arguments) < keyword->least_arguments) return std::nullopt;
    return make_node<CallNode>(*keyword, std::move(arguments));
}

QString call_fault(QStringView name, std::size_t argument_count) {
    const Keyword* keyword = find_keyword(name);
    if (!keyword) return QString("没有名为“%1”的函数").arg(name);
    if (argument_count >= std::size_t(keyword->least_arguments)) return {};
    return QString("函数“%1”至少要有%2个参数").arg(name).arg(keyword->least_arguments);
}

}  // namespace lumora
