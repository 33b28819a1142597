#pragma once

// Seeded sample tables shared by the solver's tests and its benchmark.
#include <algorithm>
#include <array>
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

// Deals `pool` out: column j gets up to j face-down cards with between none and all of them
// turned up (a column with face-down cards always has a face-up top), a run of one to four
// face-up cards where the pool allows, and the rest is split between the waste and the stock.
inline void LayOut(Random& random, std::vector<Card> pool, Position& position) {
    random.Shuffle(pool);
    auto take = [&pool](Card card) {
        const auto at = std::find(pool.begin(), pool.end(), card);
        if (at == pool.end()) return false;
        pool.erase(at);
        return true;
    };
    for (int j = 0; j < 7 && !pool.empty(); ++j) {
        Column& column = position.columns[j];
        const int down = j - static_cast<int>(random.Below(static_cast<std::uint64_t>(j) + 1));
        for (int k = 0; k < down && pool.size() > 1; ++k) {
            column.faceDown.push_back(pool.back());
            pool.pop_back();
        }
        column.faceUp.push_back(pool.back());
        pool.pop_back();
        const int run = static_cast<int>(random.Below(4));
        for (int k = 0; k < run; ++k) {
            const Card top = column.faceUp.back();
            if (top.rank == 1) break;
            const Suit first = IsRed(top.suit) ? Suit::Spades : Suit::Diamonds;
            Card pick{first, top.rank - 1};
            Card other{static_cast<Suit>(static_cast<int>(first) + 1), top.rank - 1};
            if (random.Below(2) == 0) std::swap(pick, other);
            if (take(pick)) {
                column.faceUp.push_back(pick);
            } else if (take(other)) {
                column.faceUp.push_back(other);
            } else {
                break;
            }
        }
    }
    const std::size_t waste = random.Below(pool.size() + 1);
    position.waste.assign(pool.begin(), pool.begin() + static_cast<std::ptrdiff_t>(waste));
    position.stock.assign(pool.begin() + static_cast<std::ptrdiff_t>(waste), pool.end());
}

// A table as it may stand some way into a game: each foundation built up to a random rank
// (up to five), the rest laid out.
inline Position GameInProgress(std::uint64_t seed) {
    Random random(seed);
    Position position;
    std::vector<Card> pool;
    for (int pile = 0; pile < 4; ++pile) {
        const auto suit = static_cast<Suit>(pile);
        const int top = static_cast<int>(random.Below(6));
        for (int rank = 1; rank <= 13; ++rank) {
            if (rank <= top) {
                position.foundations[pile].push_back({suit, rank});
            } else {
                pool.push_back({suit, rank});
            }
        }
    }
    LayOut(random, pool, position);
    return position;
}

// A late table with `inPlay` cards off the foundations, taken from the tops of the suits:
// small enough for a search without any shortcut. Each of the first `columns` columns gets up
// to two face-down cards under one face-up card while cards last; the rest is talon.
inline Position LateGame(std::uint64_t seed, int inPlay, int columns = 7) {
    Random random(seed);
    Position position;
    std::array<int, 4> top = {13, 13, 13, 13};
    std::vector<Card> pool;
    while (static_cast<int>(pool.size()) < inPlay) {
        // Mostly black cards: they cannot hold each other, so blocked cards are common.
        const auto suit = static_cast<int>(random.Below(4) == 0 ? random.Below(2) : 2 + random.Below(2));
        if (top[suit] == 0) continue;
        pool.push_back({static_cast<Suit>(suit), top[suit]--});
    }
    for (int pile = 0; pile < 4; ++pile) {
        for (int rank = 1; rank <= top[pile]; ++rank) position.foundations[pile].push_back({static_cast<Suit>(pile), rank});
    }
    random.Shuffle(pool);
    for (int j = 0; j < columns && !pool.empty(); ++j) {
        Column& column = position.columns[j];
        const auto down = std::min<std::size_t>(random.Below(3), pool.size() - 1);
        column.faceDown.assign(pool.end() - static_cast<std::ptrdiff_t>(down) - 1, pool.end() - 1);
        column.faceUp.push_back(pool.back());
        pool.resize(pool.size() - down - 1);
    }
    const std::size_t waste = random.Below(pool.size() + 1);
    position.waste.assign(pool.begin(), pool.begin() + static_cast<std::ptrdiff_t>(waste));
    position.stock.assign(pool.begin() + static_cast<std::ptrdiff_t>(waste), pool.end());
    return position;
}

}  // namespace solver::testing
