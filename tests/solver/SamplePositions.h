#pragma once

// Seeded sample tables shared by the solver's tests and its benchmark.
#include <vector>

#include "solver/Position.h"
#include "solver/Random.h"

namespace solver::testing {

inline std::vector<Card> FullDeck() {
    std::vector<Card> deck;
    for (int i = 0; i < kCardCount; ++i) deck.push_back(CardFromIndex(i));
    return deck;
}

// A full shuffle dealt 1…7 cards per column, the other 24 as the stock.
inline Position RandomDeal(std::uint64_t seed) {
    std::vector<Card> deck = FullDeck();
    Random(seed).Shuffle(deck);
    Tableau tableau;
    std::size_t next = 0;
    for (std::size_t j = 0; j < 7; ++j) {
        for (std::size_t k = 0; k <= j; ++k) tableau[j].push_back(deck[next++]);
    }
    return PositionFromDeal(tableau, std::vector<Card>(deck.begin() + 28, deck.end()));
}

// A table as it may stand some way into a game: each foundation built up to a random rank
// (up to five), some face-down cards of each column turned up, runs of one to four face-up
// cards on the columns, and the rest split between the waste and the stock.
inline Position GameInProgress(std::uint64_t seed) {
    Random random(seed);
    Position position;
    std::vector<bool> used(kCardCount, false);
    for (int pile = 0; pile < 4; ++pile) {
        const auto suit = static_cast<Suit>(pile);
        const int top = static_cast<int>(random.Below(6));
        for (int rank = 1; rank <= top; ++rank) {
            position.foundations[pile].push_back({suit, rank});
            used[CardIndex({suit, rank})] = true;
        }
    }
    std::vector<Card> pool;
    for (int i = 0; i < kCardCount; ++i) {
        if (!used[i]) pool.push_back(CardFromIndex(i));
    }
    random.Shuffle(pool);
    auto take = [&](Card card) {
        for (std::size_t i = 0; i < pool.size(); ++i) {
            if (pool[i] == card) {
                pool.erase(pool.begin() + static_cast<std::ptrdiff_t>(i));
                return true;
            }
        }
        return false;
    };
    for (int j = 0; j < 7; ++j) {
        Column& column = position.columns[j];
        const int down = j - static_cast<int>(random.Below(static_cast<std::uint64_t>(j) + 1));
        for (int k = 0; k < down && pool.size() > 1; ++k) {
            column.faceDown.push_back(pool.back());
            pool.pop_back();
        }
        if (pool.empty()) break;
        column.faceUp.push_back(pool.back());
        pool.pop_back();
        const int run = static_cast<int>(random.Below(4));
        for (int k = 0; k < run; ++k) {
            const Card top = column.faceUp.back();
            if (top.rank == 1) break;
            const Suit first = IsRed(top.suit) ? Suit::Spades : Suit::Diamonds;
            const Card a{first, top.rank - 1};
            const Card b{static_cast<Suit>(static_cast<int>(first) + 1), top.rank - 1};
            const Card pick = random.Below(2) == 0 ? a : b;
            if (take(pick)) {
                column.faceUp.push_back(pick);
            } else if (take(pick == a ? b : a)) {
                column.faceUp.push_back(pick == a ? b : a);
            } else {
                break;
            }
        }
    }
    const std::size_t waste = random.Below(pool.size() + 1);
    position.waste.assign(pool.begin(), pool.begin() + static_cast<std::ptrdiff_t>(waste));
    position.stock.assign(pool.begin() + static_cast<std::ptrdiff_t>(waste), pool.end());
    return position;
}

}  // namespace solver::testing
