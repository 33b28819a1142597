/*
 * Builds a table from a deal and tests whether a table obeys the rules of play. PositionFromDeal
 * checks nothing itself; repeated or missing cards show up only when its result is given to
 * CheckPosition. That function marks the cards of all piles in one shared set, which is how it
 * finds a card that lies in two different piles.
 */
#include "solver/Position.h"

#include <bitset>

namespace solver {

Position PositionFromDeal(const Tableau& columns, const std::vector<Card>& stock) {
    Position position;
    for (std::size_t i = 0; i < columns.size(); ++i) {
        const auto& group = columns[i];
        // back() and end() - 1 need at least one card; an empty group leaves its column empty.
        if (group.empty()) continue;
        position.columns[i].faceDown.assign(group.begin(), group.end() - 1);
        position.columns[i].faceUp.push_back(group.back());
    }
    position.stock = stock;
    return position;
}

std::string CheckPosition(const Position& position) {
    std::bitset<kCardCount> seen;
    std::string problem;
    // Keeps the first problem and ignores the cards after it, so the loops can run on without
    // testing. Suit and rank are checked before CardIndex, which would otherwise point outside the
    // 52 bits.
    auto take = [&](const Card& card, const char* where) {
        if (!problem.empty()) return;
        if (card.rank < 1 || card.rank > 13 || static_cast<int>(card.suit) > 3) {
            problem = std::string("a card in ") + where + " has no valid suit and rank";
        } else if (seen.test(CardIndex(card))) {
            problem = std::string("a card in ") + where + " appears twice";
        } else {
            seen.set(CardIndex(card));
        }
    };

    for (const auto& pile : position.foundations) {
        for (std::size_t k = 0; k < pile.size(); ++k) {
            take(pile[k], "a foundation");
            // k counts from 0, so the ace must be at k = 0 and the king at k = 12.
            if (problem.empty() && (pile[k].suit != pile[0].suit || pile[k].rank != int(k) + 1)) {
                return "a foundation is not built up by suit from the ace";
            }
        }
    }
    for (const Card& card : position.waste) take(card, "the waste");
    for (const Card& card : position.stock) take(card, "the stock");
    for (const Column& column : position.columns) {
        for (const Card& card : column.faceDown) take(card, "a column");
        for (std::size_t k = 0; k < column.faceUp.size(); ++k) {
            take(column.faceUp[k], "a column");
            if (!problem.empty() || k == 0) continue;
            const Card& below = column.faceUp[k - 1];
            const Card& above = column.faceUp[k];
            // A black 9 may carry a red 8: 9 == 8 + 1 and the colours differ.
            if (below.rank != above.rank + 1 || IsRed(below.suit) == IsRed(above.suit)) {
                return "a column's face-up cards are not a descending run of alternating colours";
            }
        }
        if (column.faceDown.size() > 7) return "a column holds more than 7 face-down cards";
        if (!column.faceDown.empty() && column.faceUp.empty()) {
            return "a column has face-down cards but no face-up top card";
        }
    }
    if (!problem.empty()) return problem;
    // Repeats have been ruled out by now, so an unset bit means a card is missing.
    if (!seen.all()) return "the position does not hold all 52 cards";
    return {};
}

}  // namespace solver
