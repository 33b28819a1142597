#pragma once

#include <cstdint>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Clock.h"
#include "game/table/TableFixture.h"

// The game played by a random player who does anything a player may do at any moment: taps,
// drags (mostly legal, now and then anywhere), draws, undos, hints, restarts, saves, leaving and
// coming back, new games, the automatic finish. After every frame a watcher checks the table:
// each card in exactly one pile (or in flight while a deal, restart or restore lays the table
// out) and a score that is never negative; the first fault seen is kept.
class SoakFixture : public TableFixture {
 public:
  // A card as a pile holds it: "H7" and whether it lies face up.
  using Position = std::vector<std::vector<std::pair<std::string, bool>>>;

  SoakFixture();
  void SetUp() override;

  // The table right now, every pile in registry order.
  Position Snapshot() const;
  // Where `later` differs from `earlier`, with the stock's faces left out (an undone draw may
  // leave a face-up card in the stock); empty when they agree.
  static std::string Difference(const Position& earlier, const Position& later);

  // Steps until no deal, restart or restore lays out the table and every motion has ended.
  void AwaitTable();
  // Deals a new game and waits for it; the position it leaves is the one undo must bring back.
  void DealNewGame();
  // One random action, then either the table settles or play goes on mid-motion. Without
  // `storeActions`, only moves, draws, undos and hints: nothing that saves, restarts, comes back
  // or takes the automatic finish.
  void Act(bool storeActions = true);
  // Undoes every recorded move and says how the table then differs from the position after the
  // last deal, restart or restore (empty when it is that position).
  std::string UndoAll();
  // Undoes every move and keeps a difference from that position as the fault.
  void CheckUndo();
  // Saves as a pause does, ends the program and starts it again on the same store, which must
  // bring back the table as it was left.
  void LeaveAndComeBack();

  // The first fault seen, with the frame it was seen in and the last actions before it; empty
  // while there is none.
  std::string fault() const;
  int64_t frames() const;
  bool playToWin = false;  // a long game: few undos, no restarts
  int wins = 0;
  int deals = 0;             // deals since the test began, a win's next game included
  int actionsSinceDeal = 0;
  std::mt19937 rng{1};
  engine::FixedClock clock{1'800'000'000};  // moved on by every frame

 private:
  int Pick(int count) { return std::uniform_int_distribution<int>(0, count - 1)(rng); }
  bool Chance(double p) { return std::bernoulli_distribution(p)(rng); }
  void Watch();
  void AwaitDealTables();
  // The face-up cards a player may pick up: the waste's top, foundation tops, column runs.
  std::vector<CardBase*> MovableCards() const;
  void TapRandomCard();
  void DragLegally();
  void DragAnywhere();
  void FinishWin();
  // After a deal has begun: waits for it and takes its position as undo's goal.
  void Begin();

  void Trail(const std::string& action);
  // What still moves: cards in a glide or a clip, piles with a glide or a layout pending.
  std::string Moving() const;

  Position anchor_;
  std::vector<std::string> trail_;  // the last actions, with the frame each began in
};
