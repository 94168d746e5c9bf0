#include "plans/recommend/recommender.h"

#include <algorithm>
#include <limits>
#include <numeric>

#include "core/combinations.h"
#include "plans/count_among.h"
#include "platform/arithmetic.h"

namespace lumora::plans {

RecommendationZone::RecommendationZone(int low, int high, int size)
    : low_(low), high_(high), size_(size), row_count_(countcombos(high - low + 1, size)) {}

void RecommendationZone::add_draw(std::span<const std::int32_t> numbers) {
    std::vector<std::int32_t> sorted(numbers.begin(), numbers.end());
    std::ranges::sort(sorted);
    rows_.push_back(findcombo(sorted, low_, high_));
}

void RecommendationZone::store_rows() {
    constexpr std::int64_t most_rows = 2'000'000;
    if (row_count_ > most_rows || !stored_.empty()) return;
    stored_.reserve(row_count_ * size_);
    enumcombos(low_, high_, size_, [this](auto row) { stored_.insert(stored_.end(), row.begin(), row.end()); });
}

std::vector<std::int32_t> RecommendationZone::shifted(int index, std::int64_t shift) const {
    if (size_ == 0 || row_count_ == 0) return {};
    const std::int64_t rows_before = floor_mod(rows_[index] + shift - 1, row_count_);
    if (stored_.empty()) return combination_at(rows_before + 1, low_, high_, size_);
    const auto row = stored_.begin() + rows_before * size_;
    return {row, row + size_};
}

std::vector<std::int32_t> RecommendationZone::shuffled(int target, std::int64_t shift, int count) const {
    if (size_ == 0) return {};
    const int number_count = high_ - low_ + 1;
    std::vector<std::int32_t> numbers(number_count);
    std::iota(numbers.begin(), numbers.end(), low_);
    for (int place = 0; place < std::min(number_count, target); ++place) {
        std::swap(numbers[place], numbers[floor_mod(rows_[target - 1 - place] + shift, number_count)]);
    }
    // The numbers are taken from place 1 on, so place 0 of a digit game comes last.
    if (low_ == 0) std::ranges::rotate(numbers, numbers.begin() + 1);
    numbers.resize(std::min({count, number_count, max_recommended_numbers}));
    std::ranges::sort(numbers);
    return numbers;
}

Recommender::Recommender(const Core& core)
    : game_(core.game),
      draws_(core.working_set.real_draws().begin(), core.working_set.real_draws().end()),
      main_(game_.number_min, game_.number_max, game_.playway_main_count),
      extra_(game_.extra_min, game_.extra_max, game_.playway_extra_count) {
    for (const draw_record& draw : draws_) {
        main_.add_draw(game_.main_numbers(draw));
        extra_.add_draw(game_.extra_numbers(draw));
    }
}

std::int32_t Recommender::seed_count() const {
    return std::int32_t(std::clamp<std::int64_t>(main_.row_count(), 1, std::numeric_limits<std::int32_t>::max()));
}

std::vector<RecommendedBet> Recommender::recommend(recommendation_scheme scheme, const RecommendationKind& kind,
                                                   int target) const {
    const std::int64_t shift = target > 0 ? scheme.lucky_number * main_.row_of_draw(target - 1) + scheme.seed_row : 0;
    if (kind.multiple) {
        return {RecommendedBet{main_.shuffled(target, shift, kind.count),
                               extra_.shuffled(target, shift, kind.extra_count)}};
    }
    std::vector<RecommendedBet> bets(main_.row_count() > 0 ? std::min(kind.count, target) : 0);
    for (int index = target; RecommendedBet & bet : bets) {
        --index;
        bet = {main_.shifted(index, shift), extra_.shifted(index, shift)};
    }
    return bets;
}

ZoneHits Recommender::hits(const RecommendedBet& bet, const RecommendationKind& kind, int target) const {
    const auto drawn = game_.main_numbers(draws_[target]);
    // A multiple bet covers a digit as often as it was drawn.
    return {kind.multiple ? count_among(drawn, bet.main) : count_among(bet.main, drawn),
            count_among(bet.extra, game_.extra_numbers(draws_[target]))};
}

}  // namespace lumora::plans
