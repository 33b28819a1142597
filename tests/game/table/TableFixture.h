#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <initializer_list>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "control/GameControl.h"
#include "support/HeadlessGame.h"
#include "table/CardBase.h"
#include "table/CardSlot.h"

// Boots the game scene on the headless backend and lets a test lay out chosen cards, tap and
// drag them through real pointer events, and step frames until every motion has ended.
class TableFixture : public ::testing::Test, public HeadlessGame {
 public:
  // A card to place: suit, rank and whether it lies face up.
  struct Placed {
    Suit suit;
    int rank;
    bool up = true;
  };

  void SetUp() override;
  // The program ends and starts again on the same store, as a player's next start finds it.
  void Relaunch();

  // Puts the listed cards (bottom first; for the stock, top first) on pile `index`, face as
  // given; every other card goes to the stock's bottom so the deck stays whole.
  using PileCards = std::vector<std::pair<int, std::vector<Placed>>>;
  void Deal(const PileCards& piles);
  void SetDrawMode(int cardMode);
  void SetScreen(engine::Size size);

  CardBase& Card(Suit suit, int rank) const;
  CardSlot& Pile(int index) const;
  std::vector<std::string> Names(int index) const;  // "H7" style, pile order

  // Steps until no card glides or shakes (at most a few seconds of game time).
  void Settle();
  // Steps, a millisecond apart, until `done` holds (work on another thread, such as a photo's
  // decode, has finished), at most two seconds; then a half second more for what follows.
  template <class Done>
  void StepUntil(Done done) {
    for (int i = 0; i < 2000 && !done(); ++i) {
      Step();
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    Step(30);
  }
  void Tap(const CardBase& card);
  void TapStock();
  // A tap on the centre of `object` (a button, say), wherever it sits on the screen.
  void TapCentreOf(const engine::Object& object);
  // A tap on the auto-complete prompt's button.
  void TapAutoComplete();
  // Accepts the auto-complete prompt with a tap, then steps until the game is won (or a minute
  // of game time has passed).
  void AcceptAutoComplete();
  // Drags the card by `offset` UI units, in a few moves, then releases.
  void DragBy(const CardBase& card, engine::Vec2 offset);
  void DragTo(const CardBase& card, engine::Vec3 uiTarget);
  engine::Vec2 ScreenOf(engine::Vec3 ui) const;

  // Every card lies in exactly one pile.
  void ExpectDeckWhole() const;
  int SoundsPlayed(const std::string& name) const;

  GameControl* control = nullptr;
};

std::string CardName(const CardBase& card);

// Short suit names for tables of cards.
inline constexpr auto D = Suit::Diamonds;
inline constexpr auto H = Suit::Hearts;
inline constexpr auto S = Suit::Spades;
inline constexpr auto C = Suit::Clubs;
