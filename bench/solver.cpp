// The solver on seeded random deals in each draw mode: how many it wins, proves lost or
// leaves undecided within 1 s, and the time per deal (median and 99th percentile).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "solver/Random.h"
#include "solver/Solver.h"

namespace {

solver::Position RandomDeal(std::uint64_t seed) {
    std::vector<solver::Card> deck;
    for (int i = 0; i < solver::kCardCount; ++i) deck.push_back(solver::CardFromIndex(i));
    solver::Random(seed).Shuffle(deck);
    solver::Tableau tableau;
    std::size_t next = 0;
    for (std::size_t j = 0; j < 7; ++j) {
        for (std::size_t k = 0; k <= j; ++k) tableau[j].push_back(deck[next++]);
    }
    return solver::PositionFromDeal(tableau, std::vector<solver::Card>(deck.begin() + 28, deck.end()));
}

int DealCount() {
    const char* text = std::getenv("TOLVAREN_SOLVER_DEALS");
    const int count = text ? std::atoi(text) : 0;
    return count > 0 ? count : 1000;
}

void SolveRandomDeals(benchmark::State& state) {
    const int drawCount = static_cast<int>(state.range(0));
    const int deals = DealCount();
    solver::Limits limits;
    limits.maxStates = 50'000'000;
    limits.maxTime = std::chrono::milliseconds(1000);

    for (auto _ : state) {
        int won = 0;
        int lost = 0;
        int undecided = 0;
        std::vector<double> millis;
        for (int i = 0; i < deals; ++i) {
            const solver::Position deal = RandomDeal(0x5eed0000u + static_cast<std::uint64_t>(i));
            const auto started = std::chrono::steady_clock::now();
            const solver::Result result = solver::Solve(deal, drawCount, limits);
            millis.push_back(
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started).count());
            won += result.outcome == solver::Outcome::Won;
            lost += result.outcome == solver::Outcome::Lost;
            undecided += result.outcome == solver::Outcome::Undecided;
        }
        std::sort(millis.begin(), millis.end());
        const double n = deals;
        state.counters["won_pct"] = 100.0 * won / n;
        state.counters["lost_pct"] = 100.0 * lost / n;
        state.counters["undecided_pct"] = 100.0 * undecided / n;
        state.counters["median_ms"] = millis[millis.size() / 2];
        state.counters["p99_ms"] = millis[std::min(millis.size() - 1, millis.size() * 99 / 100)];
        std::printf("draw %d, %d deals: won %.1f %%, lost %.1f %%, undecided %.1f %%, median %.2f ms, p99 %.0f ms\n",
                    drawCount, deals, 100.0 * won / n, 100.0 * lost / n, 100.0 * undecided / n,
                    millis[millis.size() / 2], millis[std::min(millis.size() - 1, millis.size() * 99 / 100)]);
    }
}

}  // namespace

BENCHMARK(SolveRandomDeals)->Arg(1)->Arg(3)->Iterations(1)->Unit(benchmark::kSecond);

BENCHMARK_MAIN();
