#pragma once

#include <cstdint>
#include <string>

#include "solver/DealLine.h"

namespace dealgen {

struct Sampling {
    int stocks = 100;           // random stocks tried per tableau and draw mode
    double minDrawOne = 0.95;   // share of stocks won needed with one card per draw
    double minDrawThree = 0.85; // … and with three
    std::size_t maxStates = 40'000;  // solver budget per stock; undecided counts as lost
};

struct CandidateResult {
    bool accepted = false;
    int winsOne = 0;    // stocks won with one card per draw (all of them tried when accepted)
    int winsThree = 0;  // … with three
    std::string line;   // the tableau as a deal line
};

// Tableau number `index` of the run with `seed`: the first 28 cards of a seeded shuffle,
// 1 … 7 per column, bottom first.
solver::Tableau MakeTableau(std::uint64_t seed, std::uint64_t index);

// Tries the tableau with seeded random stocks in both draw modes and stops as soon as it can
// no longer reach the thresholds. Depends on nothing but its arguments.
CandidateResult Evaluate(std::uint64_t seed, std::uint64_t index, const Sampling& sampling);

}  // namespace dealgen
