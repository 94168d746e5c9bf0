#include "formula/keywords/shortcuts.h"

#include <algorithm>
#include <array>
#include <bit>
#include <unordered_map>

#include "core/bet_list.h"
#include "formula/compiler/preparation.h"
#include "platform/error.h"

namespace lumora {
namespace {

/// Numbers and the usual indicator values lie below this.
constexpr std::uint32_t small_values = 256;

bool are_constant(Arguments args) {
    return std::ranges::all_of(args, &Operand::is_constant);
}

class ResultTableNode final : public tbtreenode {
public:
    /// Throws if the keyword fails for a small value.
    explicit ResultTableNode(const PreparedCall& call)
        : tbtreenode(call.plain.travel()), plain_(call.plain), first_(call.args[0]) {
        std::vector<Operand> args(call.args.begin(), call.args.end());
        for (std::uint32_t value = 0; value < small_values; ++value) {
            args[0] = Operand(std::int32_t(value));
            results_[value] = call.keyword.evaluate(args, call.preparation.history().last());
        }
    }

    std::int32_t value(DrawRef at) const override {
        const auto first = std::uint32_t(first_.value(at));
        return first < small_values ? results_[first] : plain_.value(at);
    }

private:
    Operand plain_;
    Operand first_;
    std::array<std::int32_t, small_values> results_;
};

/// For each draw, the latest earlier draws at which a walk back through an operand's values would end.
class OccurrenceIndex {
public:
    OccurrenceIndex(const Operand& operand, const History& history)
        : same_before_(history.draws().size() + 1), failure_up_to_(same_before_.size()) {
        for (int number = 1; number < std::ssize(same_before_); ++number) {
            prefetch_ahead(history, number);
            const auto value = value_unless_failing(operand, history.at(number));
            failure_up_to_[number] = value ? failure_up_to_[number - 1] : number;
            if (value) same_before_[number] = std::exchange(latest_[*value], number);
        }
    }

    /// The record number of the latest draw before `at` that has its `value` or fails; 0 for none.
    int end_of_walk(DrawRef at, std::int32_t value) const {
        const int failure = failure_up_to_[at.earlier_count()];
        if (at.is_in_table()) return std::max(failure, same_before_[at.recno()]);
        const auto found = latest_.find(value);
        int same = found == latest_.end() ? 0 : found->second;
        // The candidate may stand in the place of a prediction row.
        while (same > at.earlier_count()) same = same_before_[same];
        return std::max(failure, same);
    }

    bool fails_at(int number) const { return number > 0 && failure_up_to_[number] == number; }

private:
    std::vector<int> same_before_;
    std::vector<int> failure_up_to_;
    std::unordered_map<std::int32_t, int> latest_;
};

class OmissionNode final : public tbtreenode {
public:
    OmissionNode(const PreparedCall& call, Operand limit)
        : tbtreenode(call.plain.travel()),
          history_(call.preparation.history()),
          x_(call.args[0]),
          limit_(std::move(limit)),
          short_walk_(call.preparation.short_walk()) {}

    std::int32_t value(DrawRef at) const override {
        const std::int32_t value = x_.value(at);
        const std::int32_t limit = limit_.value(at);
        const int longest = limit < 0 ? at.earlier_count() : std::min(limit, at.earlier_count());

        for (int omission = 0; omission < short_walk_; ++omission) {
            if (omission == longest || x_.value(at.earlier(omission + 1)) == value) return omission;
        }
        const OccurrenceIndex& index = index_.get(x_, history_);
        const int end = index.end_of_walk(at, value);
        const int omission = at.earlier_count() - end;
        if (omission >= longest) return longest;
        if (index.fails_at(end)) x_.value(history_.at(end));
        return omission;
    }

private:
    History history_;
    Operand x_;
    Operand limit_;
    int short_walk_;
    OnDemand<OccurrenceIndex> index_;
};

/// Which draws hold a number once, twice and so on; bit i stands for the draw with index i.
class NumberBits {
public:
    explicit NumberBits(const History& history) : rows_(small_values * max_bet_width) {
        const std::size_t words = history.draws().size() / 64 + 1;
        for (std::size_t draw = 0; draw < history.draws().size(); ++draw) {
            const auto numbers = history.game().main_numbers(history.draws()[draw]);
            for (std::size_t position = 0; position < numbers.size(); ++position) {
                if (std::uint32_t(numbers[position]) >= small_values) continue;
                auto& row = rows_[row_of(numbers, position)];
                row.resize(words);
                row[draw / 64] |= 1ULL << draw % 64;
            }
        }
    }

    /// How many of the draws with the indices begin..end - 1 share at least `least`, 1 or more, of the numbers.
    int count_sharing(std::span<const std::int32_t> numbers, int least, int begin, int end) const {
        std::array<const std::uint64_t*, max_bet_width> rows;
        int row_count = 0;
        for (std::size_t position = 0; position < numbers.size(); ++position) {
            const auto& row = rows_[row_of(numbers, position)];
            if (!row.empty()) rows[row_count++] = row.data();
        }
        if (least > row_count) return 0;

        int count = 0;
        for (int word = begin / 64; word * 64 < end; ++word) {
            // sharing[k]: the draws that hold at least k of the numbers looked at so far
            std::array<std::uint64_t, max_bet_width + 1> sharing{~0ULL};
            if (word == begin / 64) sharing[0] <<= begin % 64;
            if (word == end / 64) sharing[0] &= (1ULL << end % 64) - 1;
            for (int row = 0; row < row_count; ++row) {
                for (int k = least; k > 0; --k) sharing[k] |= sharing[k - 1] & rows[row][word];
            }
            count += std::popcount(sharing[least]);
        }
        return count;
    }

private:
    static std::size_t row_of(std::span<const std::int32_t> numbers, std::size_t position) {
        return numbers[position] * max_bet_width + std::ranges::count(numbers.first(position), numbers[position]);
    }

    std::vector<std::vector<std::uint64_t>> rows_;
};

class SharedNumbersNode final : public tbtreenode {
public:
    explicit SharedNumbersNode(const PreparedCall& call)
        : tbtreenode(call.plain.travel()),
          history_(call.preparation.history()),
          plain_(call.plain),
          window_(call.args[0].constant()),
          least_(call.args[1].constant()) {}

    std::int32_t value(DrawRef at) const override {
        const auto numbers = at.main_numbers();
        if (std::ranges::any_of(numbers, [](std::uint32_t n) { return n >= small_values; })) return plain_.value(at);
        const int end = at.earlier_count();
        return bits_.get(history_).count_sharing(numbers, least_, std::max(end - window_, 0), end);
    }

private:
    History history_;
    Operand plain_;
    int window_;
    int least_;
    OnDemand<NumberBits> bits_;
};

}  // namespace

Operand by_first_argument(const PreparedCall& call) {
    if (!call.preparation.is_for_candidates() || !are_constant(call.args.subspan(1))) return call.plain;
    try {
        return make_node<ResultTableNode>(call);
    } catch (const Error&) {
        return call.plain;
    }
}

Operand by_number(const PreparedCall& call) {
    return are_constant(call.args) ? call.preparation.summed_by_number(call.plain) : call.plain;
}

Operand by_distinct_number(const PreparedCall& call) {
    return call.preparation.history().game().is_lotto ? by_number(call) : call.plain;
}

Operand by_last_occurrence(const PreparedCall& call) {
    if (!call.preparation.is_settled(call.args[0]) || !call.preparation.claim_table()) return call.plain;
    const bool has_limit = call.keyword.least_arguments == 2;
    return make_node<OmissionNode>(call, has_limit ? call.args[1] : Operand(-1));
}

Operand by_number_bits(const PreparedCall& call) {
    const auto is_positive = [](const Operand& operand) { return operand.is_constant() && operand.constant() > 0; };
    if (!std::ranges::all_of(call.args.first(2), is_positive) || !call.preparation.claim_table()) return call.plain;
    return make_node<SharedNumbersNode>(call);
}

}  // namespace lumora
