// The solver on seeded random deals and on seeded games in progress, in each draw mode: the
// share decided (won or proven lost) within 0.1 s, 1 s and 10 s, the median time per table,
// positions searched per second and the peak memory of one search. TOLVAREN_SOLVER_THREADS
// sets how many threads search each table together (four unless set, as the game asks).
//
// Each table is solved once with the longest budget; the search does not depend on its
// budget, so a table decided after t seconds is decided by every budget of t or more.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "solver/SamplePositions.h"
#include "solver/Solver.h"

namespace {

int EnvInt(const char* name, int fallback) {
    const char* text = std::getenv(name);
    const int value = text ? std::atoi(text) : 0;
    return value > 0 ? value : fallback;
}

void SolveTables(benchmark::State& state) {
    const int drawCount = static_cast<int>(state.range(0));
    const bool inProgress = state.range(1) != 0;
    const int tables = EnvInt("TOLVAREN_SOLVER_DEALS", 200);
    const int longestMs = EnvInt("TOLVAREN_SOLVER_MAX_MS", 10'000);
    solver::Limits limits;
    limits.maxStates = std::size_t{1} << 40;
    limits.maxTime = std::chrono::milliseconds(longestMs);
    limits.threads = EnvInt("TOLVAREN_SOLVER_THREADS", 4);

    for (auto _ : state) {
        std::vector<double> millis;
        std::vector<double> decidedMillis;
        int won = 0;
        int lost = 0;
        double states = 0;
        std::size_t peakBytes = 0;
        for (int i = 0; i < tables; ++i) {
            const auto seed = 0x5eed0000u + static_cast<std::uint64_t>(i);
            const solver::Position table =
                inProgress ? solver::testing::GameInProgress(seed) : solver::testing::RandomDeal(seed);
            const auto started = std::chrono::steady_clock::now();
            const solver::Result result = solver::Solve(table, drawCount, limits);
            const double ms =
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started).count();
            millis.push_back(ms);
            states += static_cast<double>(result.states);
            peakBytes = std::max(peakBytes, result.peakBytes);
            won += result.outcome == solver::Outcome::Won;
            lost += result.outcome == solver::Outcome::Lost;
            if (result.outcome == solver::Outcome::Won || result.outcome == solver::Outcome::Lost) {
                decidedMillis.push_back(ms);
            }
        }
        std::sort(millis.begin(), millis.end());
        double totalMs = 0;
        for (double ms : millis) totalMs += ms;
        const double n = tables;
        std::string shares;
        for (const int budgetMs : {100, 1'000, 10'000}) {
            if (budgetMs > longestMs) break;
            const auto decided = std::count_if(decidedMillis.begin(), decidedMillis.end(),
                                               [budgetMs](double ms) { return ms <= budgetMs; });
            const double share = 100.0 * static_cast<double>(decided) / n;
            state.counters["decided_pct_" + std::to_string(budgetMs) + "ms"] = share;
            char text[64];
            std::snprintf(text, sizeof text, ", decided within %g s %.1f %%", budgetMs / 1000.0, share);
            shares += text;
        }
        const double median = millis[millis.size() / 2];
        const double perSecond = totalMs > 0 ? states / (totalMs / 1000.0) : 0;
        state.counters["won_pct"] = 100.0 * won / n;
        state.counters["lost_pct"] = 100.0 * lost / n;
        state.counters["median_ms"] = median;
        state.counters["positions_per_s"] = perSecond;
        state.counters["peak_mib"] = static_cast<double>(peakBytes) / (1 << 20);
        std::printf("draw %d, %d %s, %d thread%s: won %.1f %%, lost %.1f %%%s, median %.2f ms, %.2f M positions/s, "
                    "peak %.1f MiB\n",
                    drawCount, tables, inProgress ? "games in progress" : "fresh deals", limits.threads, limits.threads == 1 ? "" : "s", 100.0 * won / n,
                    100.0 * lost / n, shares.c_str(), median, perSecond / 1e6,
                    static_cast<double>(peakBytes) / (1 << 20));
    }
}

}  // namespace

BENCHMARK(SolveTables)
    ->ArgsProduct({{1, 3}, {0, 1}})
    ->ArgNames({"draw", "in_progress"})
    ->Iterations(1)
    ->Unit(benchmark::kSecond);

BENCHMARK_MAIN();
