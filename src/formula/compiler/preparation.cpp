#include "formula/compiler/preparation.h"

#include <vector>

#include "formula/checked.h"

namespace lumora {
namespace {

class RememberedNode final : public tbtreenode {
public:
    RememberedNode(Operand inner, std::size_t draws)
        : tbtreenode({.looks_ahead = inner.travel().looks_ahead}), inner_(std::move(inner)), cells_(draws + 1) {}

    std::int32_t value(DrawRef at) const override {
        const std::size_t index = at.recno();
        const bool is_candidate = index > 0 && !at.is_in_table();
        if (is_candidate || index >= cells_.size()) return inner_.value(at);
        // Threads that race here store the same value.
        const std::uint64_t cell = cells_[index].load(std::memory_order_relaxed);
        if (cell & known) return std::int32_t(cell);
        const std::int32_t value = inner_.value(at);
        cells_[index].store(known | std::uint32_t(value), std::memory_order_relaxed);
        return value;
    }

private:
    static constexpr std::uint64_t known = 1ULL << 32;

    Operand inner_;
    mutable std::vector<std::atomic<std::uint64_t>> cells_;  ///< by record number
};

class ShareSumNode final : public tbtreenode {
public:
    ShareSumNode(Operand plain, int lowest, std::vector<std::int32_t> shares)
        : tbtreenode(plain.travel()), plain_(std::move(plain)), lowest_(lowest), shares_(std::move(shares)) {}

    std::int32_t value(DrawRef at) const override {
        if (at.is_in_table()) return plain_.value(at);
        std::int64_t sum = 0;
        for (const std::int64_t number : at.main_numbers()) {
            const auto index = std::size_t(number - lowest_);
            if (index >= shares_.size()) return plain_.value(at);
            sum += shares_[index];
        }
        return checked_narrow(sum);
    }

private:
    Operand plain_;
    int lowest_;
    std::vector<std::int32_t> shares_;
};

}  // namespace

bool Preparation::claim_table() {
    if (history_.draws().size() > entries_left_) return false;
    entries_left_ -= history_.draws().size();
    return true;
}

Operand Preparation::remembered(const Operand& operand) {
    if (operand.is_constant() || !is_settled(operand) || !claim_table()) return operand;
    return make_node<RememberedNode>(operand, history_.draws().size());
}

Operand Preparation::summed_by_number(const Operand& operand) const {
    if (!is_for_candidates()) return operand;
    Candidate single(history_);
    if (single.ref().is_first()) return operand;

    const Game& game = history_.game();
    std::vector<std::int32_t> shares;
    for (int number = game.number_min; number <= game.number_max; ++number) {
        single.set_main_numbers({number});
        const auto share = value_unless_failing(operand, single.ref());
        if (!share) return operand;
        shares.push_back(*share);
    }
    return make_node<ShareSumNode>(operand, game.number_min, std::move(shares));
}

std::optional<std::int32_t> value_unless_failing(const Operand& operand, DrawRef at) {
    try {
        return operand.value(at);
    } catch (const Error&) {
        return std::nullopt;
    }
}

}  // namespace lumora
