#include "combine/filter/filter_run.h"

#include <algorithm>
#include <bit>
#include <random>
#include <unordered_set>

#include "combine/filter/compiled_conditions.h"
#include "combine/filter/scan.h"
#include "platform/error.h"

namespace lumora {
namespace {

/// The earlier draws, for the option that no bet may repeat one.
class PastDraws {
public:
    PastDraws(const History& history, bool by_position)
        : width_(history.game().playway_main_count), by_position_(by_position) {
        const auto fits_a_bet = [](int number) { return std::in_range<std::uint8_t>(number); };
        for (const draw_record& draw : history.draws()) {
            const BetNumbers numbers = history.game().main_numbers(draw);
            if (std::ranges::all_of(numbers, fits_a_bet)) keys_.insert(key_of(numbers));
        }
    }

    bool contains(BetNumbers bet) const { return std::ssize(bet) == width_ && keys_.contains(key_of(bet)); }

private:
    std::uint64_t key_of(BetNumbers numbers) const {
        std::array<std::uint8_t, max_positions> bytes{};
        std::ranges::copy(numbers, bytes.end() - numbers.size());
        if (!by_position_) std::ranges::sort(bytes);
        return std::bit_cast<std::uint64_t>(bytes);
    }

    int width_;
    bool by_position_;
    std::unordered_set<std::uint64_t> keys_;
};

/// A number that looks random, and is different for every place.
std::uint64_t lot_of(std::int64_t place, std::uint64_t seed) {
    std::uint64_t lot = seed + std::uint64_t(place + 1) * 0x9e3779b97f4a7c15;
    lot = (lot ^ (lot >> 30)) * 0xbf58476d1ce4e5b9;
    lot = (lot ^ (lot >> 27)) * 0x94d049bb133111eb;
    return lot ^ (lot >> 31);
}

/// A random selection of candidates, each at most once.
class SampledBets : public Candidates {
public:
    SampledBets(const Candidates& all, int size, std::uint64_t seed) : all_(all) {
        std::mt19937_64 random(seed);
        std::uniform_int_distribution<std::int64_t> any_place(0, all.place_count() - 1);
        std::generate_n(std::back_inserter(places_), size, [&] { return any_place(random); });
        std::ranges::sort(places_);
        places_.erase(std::unique(places_.begin(), places_.end()), places_.end());
    }

    int width() const override { return all_.width(); }
    std::int64_t place_count() const override { return std::ssize(places_); }
    void walk(std::int64_t first, std::int64_t end, const Visit& visit) const override {
        for (const std::int64_t place : std::span(places_).subspan(first, end - first))
            all_.walk(place, place + 1, visit);
    }

private:
    const Candidates& all_;
    std::vector<std::int64_t> places_;
};

class FilterRun {
public:
    explicit FilterRun(Combine& combine)
        : combine_(combine),
          history_(combine.core, combine.cut_working_set()),
          conditions_(compile_conditions(combine, history_)),
          past_(history_, !combine.core.game.is_lotto && combine.bet_type == BetType::straight) {}

    FilterResult run(const FilterRequest& request) const {
        if (request.action != FilterAction::random) combine_.options.tolerance.check();  // the conditions apply it
        if (request.action == FilterAction::further) {
            return keep(StoredBets(combine_, combine_.core.bet_list), Demand::conditions);
        }
        const EnumeratedBets candidates(combine_);
        switch (request.action) {
            case FilterAction::random: return pick_at_random(candidates, Demand::options, request);
            case FilterAction::random_passed: return pick_at_random(candidates, Demand::conditions, request);
            case FilterAction::wheel_passed: return wheel(candidates, Demand::conditions, request.guarantee);
            case FilterAction::wheel: {
                const FilterResult wheeled = wheel(candidates, Demand::options, request.guarantee);
                return {keep(StoredBets(combine_, wheeled.bets), Demand::conditions).bets, wheeled.notice};
            }
            default: return keep(candidates, Demand::conditions);
        }
    }

private:
    /// What a candidate has to meet: the options alone, or the conditions too.
    enum class Demand { options, conditions };

    bool passes(DrawRef candidate, Demand demand) const {
        const FilterOptions& options = combine_.options;
        if (options.not_equal_distance && is_equally_spaced(candidate.main_numbers())) return false;
        if (options.not_history && past_.contains(candidate.main_numbers())) return false;
        return demand == Demand::options || conditions_.passes(candidate, options.tolerance);
    }

    FilterResult keep(const Candidates& candidates, Demand demand) const {
        FilterResult result{.bets = {.width = candidates.width()}};
        std::vector<bet_row>& kept = result.bets.rows;
        kept.reserve(std::min<std::int64_t>(candidates.place_count(), max_bets));
        const auto judge = [&](std::vector<bet_row>& found, std::int64_t place, DrawRef candidate) {
            if (passes(candidate, demand)) found.push_back(candidates.row(place, candidate.main_numbers()));
        };
        const auto gather = [&](const std::vector<bet_row>& found) {
            const std::size_t room = max_bets - kept.size();
            kept.insert(kept.end(), found.begin(), found.begin() + std::min(room, found.size()));
            if (found.size() > room) result.notice = QString("符合条件的投注超过%1注，只保留了前%1注。").arg(max_bets);
            return found.size() <= room;
        };
        scan_candidates<std::vector<bet_row>>(candidates, history_, judge, gather);
        return result;
    }

    /// A game of the user's own, such as 8 of 80, can have so many bets that giving each a lot would take hours.
    FilterResult pick_at_random(const Candidates& candidates, Demand demand, const FilterRequest& request) const {
        constexpr std::int64_t most_lots = 1'000'000'000;
        if (candidates.place_count() <= most_lots) return draw_lots(candidates, demand, request);
        const SampledBets sample(candidates, 200'000 + 2 * request.random_count, request.seed);
        FilterResult result = draw_lots(sample, demand, request);
        if (result.bets.bet_count() < request.random_count) {
            result.notice = QString("投注总数过多，随机抽取的%1注中只有%2注可选。请减少可选号码或放宽条件。")
                                .arg(sample.place_count())
                                .arg(result.bets.bet_count());
        }
        return result;
    }

    /// Every candidate gets a lot, and the lowest lots among those that pass win.
    FilterResult draw_lots(const Candidates& candidates, Demand demand, const FilterRequest& request) const {
        using Entry = std::pair<std::uint64_t, bet_row>;
        const std::size_t wanted = request.random_count;
        std::vector<Entry> winners;  // a heap, with the highest lot in front
        const auto can_win = [&](std::uint64_t lot) { return winners.size() < wanted || lot < winners.front().first; };
        const auto judge = [&](std::vector<Entry>& found, std::int64_t place, DrawRef candidate) {
            const std::uint64_t lot = lot_of(place, request.seed);
            if (can_win(lot) && passes(candidate, demand))
                found.emplace_back(lot, bet_row::of(candidate.main_numbers()));
        };
        const auto gather = [&](const std::vector<Entry>& found) {
            for (const Entry& entry : found) {
                if (!can_win(entry.first)) continue;
                winners.push_back(entry);
                std::ranges::push_heap(winners);
                if (winners.size() <= wanted) continue;
                std::ranges::pop_heap(winners);
                winners.pop_back();
            }
            return true;
        };
        scan_candidates<std::vector<Entry>>(candidates, history_, judge, gather);

        FilterResult result{.bets = {.width = candidates.width()}};
        for (const Entry& winner : winners) result.bets.add(winner.second);
        std::ranges::sort(result.bets.rows);
        if (winners.size() < wanted) result.notice = QString("可供机选的投注只有%1注。").arg(winners.size());
        return result;
    }

    FilterResult wheel(const Candidates& candidates, Demand demand, WheelGuarantee guarantee) const {
        if (!combine_.core.game.is_lotto) throw Error("旋转矩阵只适用于乐透型彩种。");
        const NumberFlags chosen = usable_numbers(combine_);
        check_wheel(chosen, candidates.width(), guarantee);
        Wheel wheel = make_wheel(keep(candidates, demand).bets, chosen, guarantee);
        return {std::move(wheel.bets), wheel.is_complete ? "" : "受胆码或过滤条件所限，有些开奖情况无法保中。"};
    }

    const Combine& combine_;
    const History history_;
    const CompiledConditions conditions_;
    const PastDraws past_;
};

}  // namespace

FilterResult run_filter(Combine& combine, const FilterRequest& request) {
    if (request.action == FilterAction::further && combine.is_rx_playway() && combine.rx_size != 5) {
        throw Error("任选玩法中只有任选五才能使用继续过滤功能！");
    }
    if (request.random_count < 1 || request.random_count > max_bets) {
        throw Error(QString("机选注数必须在1至%1之间。").arg(max_bets));
    }
    return FilterRun(combine).run(request);
}

}  // namespace lumora
