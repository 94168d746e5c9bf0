#pragma once

#include <QtConcurrentMap>
#include <exception>
#include <vector>

#include "combine/filter/candidates.h"
#include "formula/draw_ref.h"

namespace lumora {

/// Judges candidates on all cores, with the outcome that one thread would have.
///
/// `judge(Findings&, place, DrawRef)` notes what it finds about one candidate; it runs on several threads, each with
/// findings of its own. `gather(Findings&)` gets those in the candidates' order, while no `judge` runs, and returns
/// whether to go on. What `judge` throws comes out once everything before it has been gathered.
template <typename Findings, typename Judge, typename Gather>
void scan_candidates(const Candidates& candidates, const History& history, Judge judge, Gather gather) {
    constexpr std::int64_t stretch_length = 4096;
    constexpr std::size_t stretches_per_round = 512;
    struct Stretch {
        std::int64_t first;
        Findings findings;
        std::exception_ptr failure;
    };

    const std::int64_t end = candidates.place_count();
    const auto work = [&](Stretch& stretch) {
        Findings findings;  // local, because neighbouring stretches share cache lines
        try {
            Candidate candidate(history);
            candidates.walk(stretch.first, std::min(stretch.first + stretch_length, end),
                            [&](std::int64_t place, BetNumbers numbers) {
                                candidate.set_main_numbers(numbers);
                                judge(findings, place, candidate.ref());
                            });
        } catch (...) {
            stretch.failure = std::current_exception();
        }
        stretch.findings = std::move(findings);
    };

    for (std::int64_t next = 0; next < end;) {
        std::vector<Stretch> round;
        for (; next < end && round.size() < stretches_per_round; next += stretch_length) round.push_back({next});
        QtConcurrent::blockingMap(round, work);
        for (Stretch& stretch : round) {
            if (!gather(stretch.findings)) return;
            if (stretch.failure) std::rethrow_exception(stretch.failure);
        }
    }
}

}  // namespace lumora
