#pragma once

// A search with no shortcut at all: every legal step the checker allows, from every position,
// until a win or until nothing new is left. Only for small tables; the solver's techniques are
// judged against it.
#include <algorithm>
#include <deque>
#include <optional>
#include <set>
#include <string>

#include "TableChecker.h"

namespace solver::testing {

// Every step that may be legal on `position`, judged by the cards alone; the checker still
// has the last word.
inline std::vector<Step> CandidateSteps(const Position& position, int drawCount) {
    std::vector<Step> steps;
    if (!position.stock.empty()) {
        steps.push_back({Step::Kind::Draw, kStockPile, kWastePile,
                         std::min<int>(drawCount, static_cast<int>(position.stock.size()))});
    } else if (position.waste.size() >= 2) {
        steps.push_back({Step::Kind::Recycle, kWastePile, kStockPile, static_cast<int>(position.waste.size())});
    }
    auto onto = [&](int from, int count, Card card) {
        for (int pile = 0; pile < 4; ++pile) {
            const auto& foundation = position.foundations[pile];
            const bool fits = foundation.empty() ? card.rank == 1
                                                 : foundation.back().suit == card.suit && foundation.back().rank + 1 == card.rank;
            if (count == 1 && fits) {
                steps.push_back({Step::Kind::Move, from, pile, 1});
                if (foundation.empty()) break;  // every empty foundation is alike
            }
        }
        for (int j = 0; j < 7; ++j) {
            const auto& up = position.columns[j].faceUp;
            const bool fits = up.empty() ? card.rank == 13 && position.columns[j].faceDown.empty()
                                         : up.back().rank == card.rank + 1 && IsRed(up.back().suit) != IsRed(card.suit);
            if (fits && kFirstColumnPile + j != from) steps.push_back({Step::Kind::Move, from, kFirstColumnPile + j, count});
        }
    };
    if (!position.waste.empty()) onto(kWastePile, 1, position.waste.back());
    for (int pile = 0; pile < 4; ++pile) {
        if (!position.foundations[pile].empty()) onto(pile, 1, position.foundations[pile].back());
    }
    for (int j = 0; j < 7; ++j) {
        const auto& up = position.columns[j].faceUp;
        for (std::size_t k = 0; k < up.size(); ++k) onto(kFirstColumnPile + j, static_cast<int>(up.size() - k), up[k]);
    }
    return steps;
}

// Foundations by suit (which pile a suit took never matters), then every other pile in order.
inline std::string PositionKey(const Position& position) {
    std::string key(4, '\0');
    for (const auto& pile : position.foundations) {
        if (!pile.empty()) key[static_cast<std::size_t>(pile.front().suit)] = static_cast<char>(pile.size());
    }
    auto put = [&key](const std::vector<Card>& cards) {
        for (const Card& card : cards) key += static_cast<char>(CardIndex(card) + 1);
        key += '|';
    };
    put(position.waste);
    put(position.stock);
    // Columns without face-down cards are interchangeable.
    std::vector<std::string> loose;
    for (const Column& column : position.columns) {
        if (column.faceDown.empty()) {
            loose.emplace_back();
            std::swap(key, loose.back());
            put(column.faceUp);
            std::swap(key, loose.back());
        } else {
            put(column.faceDown);
            put(column.faceUp);
        }
    }
    std::sort(loose.begin(), loose.end());
    for (const std::string& column : loose) key += column;
    return key;
}

// Won or Lost, or none when more than `maxPositions` positions would be needed.
inline std::optional<Outcome> ExhaustiveOutcome(const Position& start, int drawCount, std::size_t maxPositions) {
    std::set<std::string> seen = {PositionKey(start)};
    std::deque<Position> open = {start};
    while (!open.empty()) {
        const Position position = open.front();
        open.pop_front();
        for (const Step& step : CandidateSteps(position, drawCount)) {
            TableChecker table(position, drawCount);
            if (!table.Play(step).empty()) continue;
            if (table.Won()) return Outcome::Won;
            Position next = table.ToPosition();
            if (!seen.insert(PositionKey(next)).second) continue;
            if (seen.size() > maxPositions) return std::nullopt;
            open.push_back(std::move(next));
        }
    }
    return Outcome::Lost;
}

}  // namespace solver::testing
