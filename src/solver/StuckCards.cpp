#include "solver/StuckCards.h"

#include <array>

namespace solver {

// The cards that must leave their column before a card below them can be reached are the
// face-down ones and the first face-up card (the rest of the run can move off by itself). One
// of them can leave only once a card it needs is free: every lower card of its suit (to go
// up) or one of the two cards it fits onto (to go onto a column); a king may always find an
// empty column. A card in the talon or on a foundation counts as free; a card in a column is
// free once every such card above it has left. The cards that can leave are found from those
// needing nothing, outwards: whatever really leaves in play had what it needed earlier, so a
// card this never reaches is stuck for good.
bool HasStuckCard(const Position& position) {
    constexpr int kNoColumn = -1;
    std::array<int, kCardCount> columnOf;
    std::array<int, kCardCount> depthOf{};
    columnOf.fill(kNoColumn);
    std::array<std::array<int, 8>, 7> blockers{};  // bottom first
    std::array<int, 7> blockerCount{};
    for (int j = 0; j < 7; ++j) {
        const Column& column = position.columns[j];
        int depth = 0;
        for (const Card& card : column.faceDown) {
            columnOf[CardIndex(card)] = j;
            depthOf[CardIndex(card)] = depth++;
            blockers[j][blockerCount[j]++] = CardIndex(card);
        }
        for (const Card& card : column.faceUp) {
            columnOf[CardIndex(card)] = j;
            depthOf[CardIndex(card)] = depth++;
        }
        if (!column.faceUp.empty()) blockers[j][blockerCount[j]++] = CardIndex(column.faceUp.front());
    }

    // leaves[j]: how many of column j's blockers, from the top down, are known to leave.
    std::array<int, 7> leaves{};
    auto free = [&](Card card) {
        const int index = CardIndex(card);
        const int j = columnOf[index];
        if (j == kNoColumn) return true;
        // Free once every blocker above it has left: blockers at depth greater than its own.
        int above = 0;
        for (int b = 0; b < blockerCount[j]; ++b) above += depthOf[blockers[j][b]] > depthOf[index];
        return leaves[j] >= above;
    };
    auto canLeave = [&](Card card) {
        if (card.rank == 13) return true;
        bool lowerFree = true;
        for (int rank = 1; rank < card.rank && lowerFree; ++rank) lowerFree = free({card.suit, rank});
        if (lowerFree) return true;
        const int other = IsRed(card.suit) ? 2 : 0;
        return free({static_cast<Suit>(other), card.rank + 1}) || free({static_cast<Suit>(other + 1), card.rank + 1});
    };
    for (bool changed = true; changed;) {
        changed = false;
        for (int j = 0; j < 7; ++j) {
            while (leaves[j] < blockerCount[j] && canLeave(CardFromIndex(blockers[j][blockerCount[j] - 1 - leaves[j]]))) {
                ++leaves[j];
                changed = true;
            }
        }
    }
    for (int j = 0; j < 7; ++j) {
        if (leaves[j] < blockerCount[j]) return true;
    }
    return false;
}

}  // namespace solver
