/*
 * Replays solver steps on piles held as plain card vectors and says in words why a step breaks the
 * rules. The array is indexed by the solver's own pile numbers, so a step's from and to pick piles
 * directly. ReplayProblem builds a checker from a position, plays the steps in order, stops at the
 * first refusal and otherwise asks whether the foundations are full. ToPosition turns the piles
 * back into a position, so that a line can be left halfway and solved again from there.
 */
#pragma once

// An independent, deliberately plain model of the game's piles for checking solver lines:
// it shares no code with the solver beyond the card and position types.
#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "solver/Position.h"
#include "solver/Solver.h"

namespace solver::testing {

// A column is a single vector with its face-down cards first, and faceUp_ tells how many at its
// end are face up, so the two must change together.
class TableChecker {
public:
    TableChecker(const Position& position, int drawCount) : draw_(drawCount) {
        for (int i = 0; i < 4; ++i) piles_[i] = position.foundations[i];
        piles_[kWastePile] = position.waste;
        // The stock is kept top last here, like every other pile.
        piles_[kStockPile].assign(position.stock.rbegin(), position.stock.rend());
        for (int j = 0; j < 7; ++j) {
            auto& pile = piles_[kFirstColumnPile + j];
            pile = position.columns[j].faceDown;
            // Two face-down and three face-up cards become one pile of five with a faceUp_ of 3.
            pile.insert(pile.end(), position.columns[j].faceUp.begin(), position.columns[j].faceUp.end());
            faceUp_[j] = static_cast<int>(position.columns[j].faceUp.size());
        }
    }

    // Plays one step; returns why it is illegal, or an empty string.
    std::string Play(const Step& step) {
        auto& stock = piles_[kStockPile];
        auto& waste = piles_[kWastePile];
        // Each refusal, here and in Move, comes before any pile changes, so a refused step leaves
        // the table as it was.
        switch (step.kind) {
            case Step::Kind::Draw: {
                if (step.from != kStockPile || step.to != kWastePile) return "a draw names other piles";
                if (stock.empty()) return "a draw from an empty stock";
                // A last draw may be short: with three cards per draw and two left in the stock,
                // the step must say 2.
                const int n = std::min<int>(draw_, static_cast<int>(stock.size()));
                if (step.count != n) return "a draw of the wrong number of cards";
                for (int i = 0; i < n; ++i) {
                    // Cards are turned one by one, so the last one turned lies on top of the waste
                    // and is the one that can be played.
                    waste.push_back(stock.back());
                    stock.pop_back();
                }
                return {};
            }
            case Step::Kind::Recycle:
                if (step.from != kWastePile || step.to != kStockPile) return "a recycle names other piles";
                if (!stock.empty()) return "a recycle while the stock holds cards";
                if (waste.size() < 2) return "a recycle of fewer than two waste cards";
                if (step.count != static_cast<int>(waste.size())) return "a recycle of the wrong count";
                // Reversing the waste puts its bottom card, the first one drawn, at the back,
                // where it is drawn first again.
                stock.assign(waste.rbegin(), waste.rend());
                waste.clear();
                return {};
            case Step::Kind::Move: return Move(step.from, step.to, step.count);
        }
        return "an unknown step";
    }

    // The table as it stands, in the solver's terms.
    Position ToPosition() const {
        Position position;
        for (int i = 0; i < 4; ++i) position.foundations[i] = piles_[i];
        position.waste = piles_[kWastePile];
        position.stock.assign(piles_[kStockPile].rbegin(), piles_[kStockPile].rend());
        for (int j = 0; j < 7; ++j) {
            const auto& pile = piles_[kFirstColumnPile + j];
            // The first face-up card: a pile of five with a faceUp_ of 3 splits after its second
            // card.
            const auto split = pile.end() - faceUp_[j];
            position.columns[j] = {std::vector<Card>(pile.begin(), split), std::vector<Card>(split, pile.end())};
        }
        return position;
    }

    // Counting is enough as long as the foundations started in order, because Move adds only the
    // next rank of the same suit.
    bool Won() const {
        for (int i = 0; i < 4; ++i) {
            if (piles_[i].size() != 13) return false;
        }
        return true;
    }

private:
    static bool IsColumn(int pile) { return pile >= kFirstColumnPile && pile < kFirstColumnPile + 7; }
    static bool IsFoundation(int pile) { return pile >= 0 && pile < 4; }

    std::string Move(int from, int to, int count) {
        if (from == to) return "a move onto its own pile";
        // Must come before piles_ is indexed with either number.
        if (from < 0 || from > 13 || to < 0 || to > 13) return "a move names no pile";
        if (from == kStockPile || from == 4) return "a move from the stock or the placeholder";
        auto& source = piles_[from];
        // A column gives up any number of its face-up cards from the top, the waste or a
        // foundation only its top card. A foundation card may therefore come back down.
        const int movable = IsColumn(from) ? faceUp_[from - kFirstColumnPile] : (source.empty() ? 0 : 1);
        if (count < 1 || count > movable) return "a move of cards that cannot be taken";
        // Only the deepest card moved has to fit the target; the cards above it are taken to be a
        // proper run already. Moving 3 cards from a pile of 7 tests index 4.
        const Card first = source[source.size() - count];
        auto& target = piles_[to];
        if (IsFoundation(to)) {
            if (count != 1) return "a group onto a foundation";
            // An ace may start any empty foundation, and from then on its suit decides what that
            // pile takes.
            const bool fits = target.empty() ? first.rank == 1
                                             : target.back().suit == first.suit && target.back().rank + 1 == first.rank;
            if (!fits) return "a card onto a foundation that does not take it";
        } else if (IsColumn(to)) {
            const bool fits = target.empty() ? first.rank == 13
                                             : target.back().rank == first.rank + 1 &&
                                                   IsRed(target.back().suit) != IsRed(first.suit);
            if (!fits) return "a card onto a column that does not take it";
            faceUp_[to - kFirstColumnPile] += count;
        } else {
            return "a move onto the stock, waste or placeholder";
        }
        // Source and target are different vectors, since a move onto its own pile was refused
        // above, so growing the target cannot invalidate the source's iterators.
        target.insert(target.end(), source.end() - count, source.end());
        source.resize(source.size() - count);
        if (IsColumn(from)) {
            int& up = faceUp_[from - kFirstColumnPile];
            up -= count;
            // Without this the column would count no movable cards and stay blocked. An emptied
            // column keeps 0.
            if (up == 0 && !source.empty()) up = 1;  // the exposed card turns face up
        }
        return {};
    }

    int draw_;
    std::array<std::vector<Card>, 14> piles_;
    std::array<int, 7> faceUp_{};
};

// Plays the line on a checker; empty when it is legal and ends in a win.
inline std::string ReplayProblem(const Position& position, int drawCount, const std::vector<Step>& steps) {
    TableChecker table(position, drawCount);
    for (std::size_t i = 0; i < steps.size(); ++i) {
        const std::string problem = table.Play(steps[i]);
        if (!problem.empty()) return "step " + std::to_string(i) + ": " + problem;
    }
    // A legal line is still a problem if it stops short of a win; no steps at all pass only for a
    // position already won.
    return table.Won() ? std::string() : "the line ends before the game is won";
}

}  // namespace solver::testing
