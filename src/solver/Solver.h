#pragma once

#include <chrono>
#include <cstddef>
#include <stop_token>
#include <string>
#include <vector>

#include "solver/Position.h"

namespace solver {

// `Cancelled`: the caller asked the search to stop before it reached a verdict.
enum class Outcome { Won, Lost, Undecided, Invalid, Cancelled };

// One step on the game's own piles, named by registry index. A draw turns `count` cards from
// the stock (6) onto the waste (5); a recycle turns the whole waste (`count` cards) back onto
// the stock; a move takes the top `count` cards of `from` onto `to`.
struct Step {
    enum class Kind { Draw, Recycle, Move };
    Kind kind = Kind::Move;
    int from = 0;
    int to = 0;
    int count = 1;

    friend bool operator==(const Step&, const Step&) = default;
};

struct Limits {
    std::size_t maxStates = 2'000'000;           // positions searched, all searches together
    std::chrono::milliseconds maxTime{0};        // zero: no clock, the answer depends on nothing else
    std::size_t maxBytes = 0;                    // memory for the searches' tables; zero: no cap
    std::stop_token stop;                        // a stop request from another thread cancels the search
    int threads = 1;                             // threads searching together; with more, which win is found may vary
};

struct Result {
    Outcome outcome = Outcome::Invalid;
    std::vector<Step> steps;   // the winning line when won
    std::size_t states = 0;    // positions searched
    std::size_t peakBytes = 0; // the most memory the searches held at once
    std::string reason;        // why the position was refused when invalid
};

// The search's shortcuts, each of which only skips work that cannot change the verdict. All
// are taken unless turned off; turning them off gives the plain search they are checked
// against.
struct Shortcuts {
    bool preparedMovesUsedAtOnce = true;  // a move that only prepares another comes just before it
    bool foldPreparingMoves = true;  // a preparing move and its follow-up make one step
    bool strictMoves = true;         // no twin swaps, no move straight back
    bool twinTopsAsOne = true;       // a card that fits two free twin column tops goes onto one
    bool stuckCards = true;          // a quick proof of loss before any search
    bool bestFirst = true;           // a best-first search beside the depth-first one
    bool talonDominance = true;      // skip a position when one reaching more of a three-card talon is stored
    bool talonChainsEndInPlay = true;  // one-card talon cards laid on each other only for a card from play
    bool foldTalonChains = true;       // such a chain is one step
    bool dropsNeedAMovableCard = true; // a foundation card comes down for a card laid on it only if one may move
    bool dropsLetOnlyUnsafeCardsDown = true;  // ... or for the card under it only if that one is unsafe
    bool dropChainsEndInACardLaid = true;  // ... and only if, down the suit, one such card then takes a card
    bool oneCardProof = true;  // a three-card table lost with one card per draw is lost
    bool reversibleUps = true;  // a card lying on a face-up card goes up at once (needs preparedMovesUsedAtOnce)
};

// Decides whether `position` can be won with `drawCount` (1 or 3) cards per draw and
// unlimited passes through the stock. Safe to call from any thread; calls share nothing.
Result Solve(const Position& position, int drawCount, const Limits& limits = {}, const Shortcuts& shortcuts = {});

}  // namespace solver
