#include "control/LostGameReview.h"

#include <algorithm>
#include <array>
#include <utility>

namespace {

using solver::Card;
using solver::Position;

struct Placed {
  Card card;
  bool faceUp = true;
};
// Every pile in the order the table keeps its cards, as the undo handles them.
using Piles = std::array<std::vector<Placed>, 14>;

Piles PilesOf(const Position& position) {
  Piles piles;
  auto put = [](std::vector<Placed>& pile, const std::vector<Card>& cards, bool faceUp) {
    for (Card card : cards) pile.push_back({card, faceUp});
  };
  for (int i = 0; i < 4; ++i) put(piles[solver::kFirstFoundationPile + i], position.foundations[i], true);
  put(piles[solver::kWastePile], position.waste, true);
  put(piles[solver::kStockPile], position.stock, false);
  for (int j = 0; j < 7; ++j) {
    put(piles[solver::kFirstColumnPile + j], position.columns[j].faceDown, false);
    put(piles[solver::kFirstColumnPile + j], position.columns[j].faceUp, true);
  }
  return piles;
}

Position PositionOf(const Piles& piles) {
  Position position;
  auto cards = [](const std::vector<Placed>& pile) {
    std::vector<Card> out;
    for (const Placed& placed : pile) out.push_back(placed.card);
    return out;
  };
  for (int i = 0; i < 4; ++i) position.foundations[i] = cards(piles[solver::kFirstFoundationPile + i]);
  position.waste = cards(piles[solver::kWastePile]);
  position.stock = cards(piles[solver::kStockPile]);
  for (int j = 0; j < 7; ++j)
    for (const Placed& placed : piles[solver::kFirstColumnPile + j])
      (placed.faceUp ? position.columns[j].faceUp : position.columns[j].faceDown).push_back(placed.card);
  return position;
}

// Puts `move` back as the table's undo does: its cards leave the top of the pile they went to;
// the stock takes them in at its front, face down, any other pile on its top, after turning
// down the card the move had turned up.
bool Undo(Piles& piles, const Move& move) {
  if (move.from < 0 || move.from >= 14 || move.to < 0 || move.to >= 14 || move.count < 0) return false;
  std::vector<Placed>& to = piles[move.to];
  std::vector<Placed>& from = piles[move.from];
  if (move.count > static_cast<int>(to.size())) return false;
  std::vector<Placed> cards(to.end() - move.count, to.end());
  to.resize(to.size() - move.count);
  if (move.reverse) std::reverse(cards.begin(), cards.end());
  if (move.from == solver::kStockPile) {
    for (Placed& placed : cards) {
      placed.faceUp = false;
      from.insert(from.begin(), placed);
    }
    return true;
  }
  if (move.flip && !from.empty()) from.back().faceUp = false;
  for (Placed& placed : cards) {
    placed.faceUp = true;
    from.push_back(placed);
  }
  return true;
}

}  // namespace

LostGameReview::MovedCards LostGameReview::CardsOf(const Position& before, const Move& move) {
  MovedCards cards;
  if (move.from < 0 || move.from >= 14 || move.to < 0 || move.to >= 14 || move.count <= 0) return cards;
  const Piles piles = PilesOf(before);
  const std::vector<Placed>& from = piles[move.from];
  const std::vector<Placed>& to = piles[move.to];
  if (move.count > static_cast<int>(from.size())) return cards;
  // A draw brings the last of its cards to the waste's top; any other move lands the first of
  // them on the pile's top card.
  if (move.from == solver::kStockPile) {
    cards.moved = from[move.count - 1].card;
    return cards;
  }
  cards.moved = from[from.size() - move.count].card;
  if (!to.empty()) cards.onto = to.back().card;
  return cards;
}

std::vector<Position> LostGameReview::HistoryPositions(const Position& now, const std::vector<Move>& moves) {
  std::vector<Position> positions(moves.size() + 1);
  positions.back() = now;
  Piles piles = PilesOf(now);
  for (std::size_t i = moves.size(); i > 0; --i) {
    // A history that does not fit the table leaves the earlier positions empty, which the
    // solver refuses: they read as undecided.
    if (!Undo(piles, moves[i - 1])) break;
    positions[i - 1] = PositionOf(piles);
  }
  return positions;
}

std::optional<LostGameReview::Finding> LostGameReview::Bisect(int count, const Ask& ask) {
  using solver::Outcome;
  if (count <= 0) return Finding{Verdict::undecided};
  const Outcome first = ask(0);
  if (first == Outcome::Cancelled) return std::nullopt;
  if (first == Outcome::Lost) return Finding{Verdict::neverWinnable};
  if (first != Outcome::Won) return Finding{Verdict::undecided};
  int won = 0, lost = count - 1;
  if (lost == won) return Finding{Verdict::stillWinnable};
  const Outcome last = ask(lost);
  if (last == Outcome::Cancelled) return std::nullopt;
  if (last == Outcome::Won) return Finding{Verdict::stillWinnable};
  if (last != Outcome::Lost) return Finding{Verdict::undecided};
  while (lost - won > 1) {
    const int middle = won + (lost - won) / 2;
    const Outcome outcome = ask(middle);
    if (outcome == Outcome::Cancelled) return std::nullopt;
    if (outcome == Outcome::Won) won = middle;
    else if (outcome == Outcome::Lost) lost = middle;
    else return Finding{Verdict::undecided};
  }
  // Position `lost` is the table after move `lost`.
  return Finding{Verdict::lostAfter, lost};
}

LostGameReview::LostGameReview(SolverWorker& worker, WinnableSignal::SolveFunction solve)
    : worker_(worker), solve_(solve ? std::move(solve) : WinnableSignal::SolveFunction(&WinnableSignal::Solve)) {}

LostGameReview::~LostGameReview() { worker_.Cancel(SolverWorker::Lane::review); }

void LostGameReview::Start(std::vector<Position> positions, int drawCount, std::function<void(const Finding&)> found) {
  thinking_ = true;
  worker_.Run(SolverWorker::Lane::review, [this, solve = solve_, positions = std::move(positions), drawCount,
                                           found = std::move(found)](std::stop_token stop) -> SolverWorker::Answer {
    const std::optional<Finding> finding = Bisect(static_cast<int>(positions.size()), [&](int index) {
      if (stop.stop_requested()) return solver::Outcome::Cancelled;
      solver::Limits limits = WinnableSignal::QuestionLimits();
      limits.stop = stop;
      return solve(positions[index], drawCount, limits);
    });
    if (!finding) return {};
    return [this, found, finding = *finding] {
      thinking_ = false;
      if (found) found(finding);
    };
  });
}

void LostGameReview::Cancel() {
  thinking_ = false;
  worker_.Cancel(SolverWorker::Lane::review);
}
