/*
 * Builds a numbered tableau from a seed and measures how often it can be won when the remaining
 * cards are shuffled into many stocks. Evaluate counts wins with one card per draw first, and
 * tries three only if that share was met. Counting stops once the share is out of reach, so a
 * rejected candidate's wins may cover only some of the stocks.
 */
#include "Candidate.h"

#include <bitset>
#include <cmath>

#include "solver/Random.h"
#include "solver/Solver.h"

namespace dealgen {
namespace {

std::vector<solver::Card> FullDeck() {
    std::vector<solver::Card> deck;
    for (int i = 0; i < solver::kCardCount; ++i) deck.push_back(solver::CardFromIndex(i));
    return deck;
}

// Wins among `sampling.stocks` stocks, stopping once more than `allowedLosses` are lost.
int CountWins(const solver::Tableau& tableau, std::uint64_t stockSeed, int drawCount,
              const Sampling& sampling, int allowedLosses) {
    std::vector<solver::Card> rest;
    std::bitset<solver::kCardCount> dealt;
    for (const auto& column : tableau) {
        for (const solver::Card& card : column) dealt.set(solver::CardIndex(card));
    }
    for (int i = 0; i < solver::kCardCount; ++i) {
        if (!dealt.test(i)) rest.push_back(solver::CardFromIndex(i));
    }

    solver::Limits limits;
    limits.maxStates = sampling.maxStates;
    int wins = 0;
    int losses = 0;
    for (int s = 0; s < sampling.stocks && losses <= allowedLosses; ++s) {
        std::vector<solver::Card> stock = rest;
        // Each stock has its own stream and starts from the same card order, so stock s does not
        // depend on the stocks before it.
        solver::Random::ForStream(stockSeed, static_cast<std::uint64_t>(s)).Shuffle(stock);
        const auto result = solver::Solve(solver::PositionFromDeal(tableau, stock), drawCount, limits);
        if (result.outcome == solver::Outcome::Won) {
            ++wins;
        } else {
            // A search that runs out of states counts as a loss too.
            ++losses;
        }
    }
    return wins;
}

int AllowedLosses(int stocks, double share) {
    // The small tolerance absorbs rounding: 0.07 * 100 comes out just above 7 and would otherwise
    // round up to 8 wins. With it 7 wins are needed and 93 losses allowed.
    return stocks - static_cast<int>(std::ceil(share * stocks - 1e-9));
}

}  // namespace

solver::Tableau MakeTableau(std::uint64_t seed, std::uint64_t index) {
    std::vector<solver::Card> deck = FullDeck();
    // Tableaux use the even streams and stock seeds the odd ones: index 3 takes 6 and 7.
    solver::Random::ForStream(seed, 2 * index).Shuffle(deck);
    solver::Tableau tableau;
    std::size_t next = 0;
    for (std::size_t column = 0; column < tableau.size(); ++column) {
        for (std::size_t k = 0; k <= column; ++k) tableau[column].push_back(deck[next++]);
    }
    return tableau;
}

CandidateResult Evaluate(std::uint64_t seed, std::uint64_t index, const Sampling& sampling) {
    CandidateResult result;
    const solver::Tableau tableau = MakeTableau(seed, index);
    result.line = solver::WriteDealLine(tableau);
    // The same stocks serve both modes; their stream is separate from the tableau's.
    const std::uint64_t stockSeed = solver::Random::ForStream(seed, 2 * index + 1).Next();

    const int allowedOne = AllowedLosses(sampling.stocks, sampling.minDrawOne);
    result.winsOne = CountWins(tableau, stockSeed, 1, sampling, allowedOne);
    // Stocks left untried after an early stop count as not won here, so the test still holds.
    if (sampling.stocks - result.winsOne > allowedOne) return result;

    const int allowedThree = AllowedLosses(sampling.stocks, sampling.minDrawThree);
    result.winsThree = CountWins(tableau, stockSeed, 3, sampling, allowedThree);
    result.accepted = sampling.stocks - result.winsThree <= allowedThree;
    return result;
}

}  // namespace dealgen
