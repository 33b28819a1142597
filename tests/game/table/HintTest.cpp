/*
 * Checks the hint from three sides: which move the search picks, how the frame and the flying
 * copies behave over time, and when an idle player is shown a hint unasked. A requested hint goes
 * through ShowHint, which frames the cards, flies copies of them to the target and holds the table
 * through autoPlaying until they are gone. An idle hint, as from DoShowHint(true), blinks the
 * frame in place and flies nothing. Timed tests advance the wall clock and the frames together,
 * since the idle timer, the shine and the flight all read that clock.
 */
#include <algorithm>

#include "PlayFixture.h"
#include "control/GameSetting.h"
#include "control/UIControl.h"
#include "dialogs/UIHint.h"
#include "engine/core/Tween.h"
#include "engine/ui/Sprite.h"
#include "records/Stats.h"
#include "table/CardAnchor.h"
#include "table/MoveHistory.h"
#include "table/MoveRule.h"

namespace {

constexpr int kWaste = MoveRule::drawIndex;
constexpr int kStock = MoveRule::deckIndex;

using Cards = std::vector<std::string>;

class HintTest : public PlayFixture {
 protected:
  UIHint& HintFrame() const { return *control->uiHint; }
  engine::Vec3 FramePosition() const { return HintFrame().object().localPosition; }

  // 46 cards on the foundations; the two red jacks, queens and kings are left to place.
  static PileCards Endgame(PileCards rest) {
    // The six red cards left over must all appear in rest: 46 and 6 make the full 52, so that no
    // card remains for the stock.
    PileCards piles{{0, Run(D, 1, 10)}, {1, Run(H, 1, 10)}, {2, Run(S, 1, 13)}, {3, Run(C, 1, 13)}};
    piles.insert(piles.end(), rest.begin(), rest.end());
    return piles;
  }
};

// Each deal offers rival moves or none, so the expected cards and pile show the order of the
// search and not just that it finds something.
TEST_F(HintTest, TheSearchesGoFoundationsFirstColumnsBeforeTheWasteAndNeverSplitOrEmptyARun) {
  enum class Shows { flight, stockBlink, nothing };
  struct Case {
    const char* name;
    PileCards deal;
    Shows shows;
    Cards cards = {};
    int target = 0;
  };
  // In the whole-run case the six of diamonds on the waste could go on the seven of spades, yet
  // the run led by the eight of hearts wins because columns are searched first. In the king case
  // the jack of diamonds would fit on the queen of spades, but taking it would split the run, and
  // moving the whole run would merely swap one empty column for another place, so the stock blinks
  // instead.
  const Case cases[] = {
      {"an ace on a column before a waste ace and a run move",
       {{7, {{C, 5}}}, {8, {{H, 6}}}, {9, {{S, 1}}}, {kWaste, {{D, 1}}}}, Shows::flight, {"S1"}, 0},
      {"a waste card to a foundation before a run move",
       {{7, {{C, 5}}}, {8, {{H, 6}}}, {kWaste, {{D, 1}}}}, Shows::flight, {"D1"}, 0},
      {"the second foundation when the first holds another suit",
       {{0, {{D, 1}}}, {9, {{S, 1}}}}, Shows::flight, {"S1"}, 1},
      {"a whole face-up run onto a card, columns before the waste",
       {{7, {{S, 10, false}, {H, 8}, {C, 7}}}, {8, {{C, 9}}}, {kWaste, {{D, 6}}}, {10, {{S, 7}}}}, Shows::flight,
       {"H8", "C7"}, 8},
      {"no king-led run onto an empty column, no part of a run: the stock",
       {{7, {{S, 2, false}, {H, 13}, {C, 12}, {D, 11}}}, {9, {{S, 12}}}}, Shows::stockBlink},
      {"a king on the waste onto an empty column", {{8, {{S, 2}}}, {kWaste, {{D, 13}}}}, Shows::flight, {"D13"}, 7},
      {"no move and the stock empty, two cards on the waste: the stock",
       Endgame({{7, {{D, 11, false}, {D, 12, false}, {H, 13}}}, {8, {{D, 13}}}, {kWaste, {{H, 11}, {H, 12}}}}),
       Shows::stockBlink},
      {"no move, the stock empty and one waste card that cannot be turned back: nothing",
       Endgame({{7, {{D, 11, false}, {D, 12, false}, {H, 13}}}, {8, {{H, 11, false}, {D, 13}}}, {kWaste, {{H, 12}}}}),
       Shows::nothing},
      {"no move and nothing in the stock or the waste: nothing",
       Endgame({{7, {{D, 11, false}, {D, 12, false}, {H, 13}}}, {8, {{H, 11, false}, {H, 12, false}, {D, 13}}}}),
       Shows::nothing},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Deal(c.deal);
    control->ShowHint();
    switch (c.shows) {
      case Shows::flight:
        EXPECT_EQ(FlyingNames(), c.cards);
        // sourceSlot holds the pile the copies are heading for, not the one they came from.
        EXPECT_EQ(control->hintCtrl->sourceSlot, &Pile(c.target)) << "the copies fly to the wrong pile";
        EXPECT_TRUE(control->autoPlaying);
        break;
      // A hint at the stock is just a blinking frame. It leaves autoPlaying false, so the player
      // can tap the stock at once.
      case Shows::stockBlink:
        EXPECT_TRUE(HintFrame().IsShowing());
        EXPECT_TRUE(HintFrame().playAni) << "the frame blinks";
        EXPECT_EQ(FramePosition(), Pile(kStock).GetPosition());
        EXPECT_FALSE(control->hintCtrl->running()) << "nothing flies to the stock";
        EXPECT_FALSE(control->autoPlaying);
        break;
      case Shows::nothing:
        EXPECT_FALSE(HintFrame().IsShowing());
        EXPECT_FALSE(control->autoPlaying);
        break;
    }
    // A flight keeps autoPlaying set, and ShowHint does nothing while it is set, so each case must
    // end its hint before the next one starts.
    control->EndAutoPlayAndHint();
    Step();
  }
}

TEST_F(HintTest, TheFrameSurroundsTheHintedCardOrGroupWithAMarginAndBlinksForAnIdleHint) {
  struct Case {
    const char* name;
    PileCards deal;
    int groupSize;
  };
  const Case cases[] = {
      {"one card", {{7, {{S, 1}}}}, 1},
      {"a run of three", {{7, {{S, 10, false}, {H, 8}, {C, 7}, {D, 6}}}, {8, {{C, 9}}}}, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Deal(c.deal);
    // The run is listed from its highest card on the table to its lowest, so front and back give
    // the two ends the frame has to span.
    const std::vector<CardBase*> run = static_cast<CardAnchor&>(Pile(7)).GetFlippedCards();
    const engine::Vec3 first = run.front()->GetPosition(), last = run.back()->GetPosition();
    control->DoShowHint(true);
    ASSERT_TRUE(HintFrame().IsShowing());
    EXPECT_TRUE(HintFrame().playAni);
    EXPECT_TRUE(HintFrame().uiTweenAlpha->enabled()) << "the shine runs";
    EXPECT_EQ(HintFrame().uiHintSprite->width(), CardBase::kWidth + 20);
    // The extra 20 is a margin of 10 on each side. With one card first and last are the same, so
    // the height is kHeight + 20; were the last card 60 units lower, it would be kHeight + 80.
    EXPECT_EQ(HintFrame().uiHintSprite->height(), static_cast<int>(first.y - last.y) + CardBase::kHeight + 20);
    EXPECT_EQ(FramePosition().x, first.x);
    EXPECT_FLOAT_EQ(FramePosition().y, (first.y + last.y) / 2) << "the frame is centred on the group";
    EXPECT_FALSE(control->hintCtrl->running()) << "an idle hint flies nothing";
    EXPECT_EQ(CardObjects(), 52);
    control->DoShowHint(true);
    EXPECT_EQ(FramePosition().y, (first.y + last.y) / 2) << "a showing frame is not moved by another hint";
    // A frame that is already showing ignores a further hint, so it is hidden here to let the next
    // case place it afresh.
    HintFrame().Show(false);
  }
}

TEST_F(HintTest, TheHintButtonShowsTheFrameThenFliesCopiesToTheTargetRestsAndReleasesTheTable) {
  Deal({{7, {{S, 10, false}, {H, 8}, {C, 7}}}, {8, {{S, 3}, {C, 9}}}});
  Settle();
  CardBase& eight = Card(H, 8);
  CardBase& seven = Card(C, 7);
  const std::vector<engine::Vec3> start{eight.GetPosition(), seven.GetPosition()};
  // Taken before the hint starts: the next two free places on the column, below the three of
  // spades and the nine of clubs.
  const std::vector<engine::Vec3> target = Pile(8).GetEmptyPosition(2);

  backend.PressKey('h');
  Frame();
  ASSERT_EQ(FlyingNames(), (Cards{"H8", "C7"}));
  // These pointers are good only until the hint releases the table, because the copies are
  // destroyed then. The checks after that point use the real cards.
  CardBase* copies[2] = {control->hintCtrl->cardList[0], control->hintCtrl->cardList[1]};
  EXPECT_EQ(CardObjects(), 54) << "two copies fly, the real cards stay";
  EXPECT_EQ(copies[0]->GetDepth(), 1000);
  EXPECT_EQ(copies[1]->GetDepth(), 1001);
  EXPECT_FALSE(GameControl::Clickable());

  // The frame stands around the cards for half a second; the table takes nothing meanwhile.
  Tap(eight);
  control->UndoMove();
  // This runs 28 frames, or 0.448 s. With the frame that followed the key press it stays short of
  // the half second, so the copies must not have moved yet.
  Wait(0.45);
  EXPECT_EQ(copies[0]->GetPosition(), start[0]);
  EXPECT_EQ(copies[1]->GetPosition(), start[1]);
  EXPECT_EQ(Names(8), (Cards{"S3", "C9"})) << "a tap during the hint moved the cards";

  // The flight: both copies on their straight line, the frame centred on them, in about 0.43 s.
  int flightFrames = 0;
  // The loop ends when the first copy is exactly on its target; the cap of 200 frames, 3.2 s,
  // stops a stuck flight from hanging the test.
  for (int frame = 0; frame < 200 && copies[0]->GetPosition() != target[0]; ++frame) {
    Frame();
    // Frames left over from the opening rest are skipped, so flightFrames measures the flight
    // alone.
    if (copies[0]->GetPosition() == start[0]) continue;
    ++flightFrames;
    for (int i = 0; i < 2; ++i) {
      // The cross product of the way done and the whole way is zero on the straight line between
      // start and target. Comparing squared lengths then shows that the copy has not gone past its
      // target.
      const engine::Vec3 done = copies[i]->GetPosition() - start[i], whole = target[i] - start[i];
      EXPECT_NEAR(done.x * whole.y - done.y * whole.x, 0, 0.5f) << "copy " << i << " left its line";
      EXPECT_LE(done.SqrMagnitude(), whole.SqrMagnitude() + 1e-3f) << "copy " << i << " overshot";
    }
    const engine::Vec3 middle = (copies[0]->GetPosition() + copies[1]->GetPosition()) * 0.5f;
    EXPECT_NEAR(FramePosition().x, middle.x, 0.01f);
    EXPECT_NEAR(FramePosition().y, middle.y, 0.01f) << "the frame left the copies";
    if (flightFrames == 10) {
      Tap(eight);
      EXPECT_EQ(Pile(7).Count(), 3) << "a tap during the flight moved the cards";
    }
  }
  // At 16 ms a frame the bounds allow 24 to 30 frames, 0.384 s to 0.480 s.
  const double flight = flightFrames * kFrameMs / 1000.0;
  EXPECT_GE(flight, 0.38);
  EXPECT_LE(flight, 0.48);
  EXPECT_EQ(copies[1]->GetPosition(), target[1]);

  // Half a second on the target, still refusing input; then the copies go and the table is free.
  Wait(0.4);
  // The two waits straddle the half second of rest: after 25 frames, 0.400 s, the copies are still
  // there, and after 13 more, 0.608 s in all, they must be gone.
  EXPECT_EQ(CardObjects(), 54);
  EXPECT_TRUE(HintFrame().IsShowing());
  EXPECT_FALSE(GameControl::Clickable());
  Wait(0.2);
  EXPECT_EQ(CardObjects(), 52) << "the copies were not destroyed";
  EXPECT_FALSE(HintFrame().IsShowing());
  EXPECT_TRUE(GameControl::Clickable());
  EXPECT_EQ(eight.GetPosition(), start[0]) << "the real cards never move during a hint";
  EXPECT_EQ(MoveHistory::Instance()->Count(), 0) << "nothing was recorded during the hint";

  Tap(eight);
  Settle();
  EXPECT_EQ(Names(8), (Cards{"S3", "C9", "H8", "C7"})) << "after the hint the table takes taps again";
}

TEST_F(HintTest, AShiningFrameStaysSevenWholeSecondsAndHidesItselfAtTheEighth) {
  Deal({{7, {{S, 1}}}});
  control->DoShowHint(true);
  ASSERT_TRUE(HintFrame().IsShowing());
  // shiningTime keeps the wall-clock second at which the shine began and goes back to 0 when the
  // frame hides.
  EXPECT_EQ(HintFrame().shiningTime, kStart);
  // The clock is moved by hand, so a single step sees 7.99 s gone by and the next one exactly 8.
  clock.AdvanceSeconds(7.99);
  Step();
  EXPECT_TRUE(HintFrame().IsShowing()) << "hidden before the eighth second";
  clock.AdvanceSeconds(0.01);
  Step();
  EXPECT_FALSE(HintFrame().IsShowing());
  EXPECT_FALSE(HintFrame().playAni);
  EXPECT_EQ(HintFrame().shiningTime, 0);
}

TEST_F(HintTest, ATouchHidesTheFrameButNotDuringAFlight) {
  Deal({{7, {{S, 1}}}, {8, {{H, 5}}}});
  control->DoShowHint(true);
  TapCentreOf(*control->uiTableGo);
  EXPECT_FALSE(HintFrame().IsShowing()) << "a touch on the table leaves the idle frame";

  // The same touch now falls within a flight, where the frame belongs to the moving copies and has
  // to stay until they are done.
  control->ShowHint();
  Frame();
  TapCentreOf(*control->uiTableGo);
  EXPECT_TRUE(HintFrame().IsShowing()) << "a touch during the flight took the frame away";
  EXPECT_TRUE(control->hintCtrl->running());
}

TEST_F(HintTest, ALayoutChangeHidesTheFrameAndWaitsForAFlightToEnd) {
  Deal({{7, {{S, 1}}}});
  control->DoShowHint(true);
  SetScreen({1280, 720});
  EXPECT_FALSE(HintFrame().IsShowing());
  control->DoShowHint(true);
  // The screen change above hid the frame by way of the resize; calling SetLayout directly must
  // hide it too.
  control->SetLayout();
  EXPECT_FALSE(HintFrame().IsShowing()) << "the tidy-up after a layout change left the frame";

  control->ShowHint();
  Frame();
  ASSERT_TRUE(control->hintCtrl->running());
  // The ace flies to the first foundation, so this is a place in the old layout. It is kept to
  // show later that the pile has moved away from it.
  const engine::Vec3 target = control->hintCtrl->movePosition[0];
  const engine::Vec3 site = Pile(0).GetPosition();
  SetScreen({720, 1280});
  EXPECT_TRUE(control->hintCtrl->running()) << "the flight was cut short";
  EXPECT_EQ(Pile(0).GetPosition(), site) << "the piles moved under the flight";
  // Long enough for the whole hint: about 0.5 s of framing, 0.43 s of flight and 0.5 s of rest,
  // 1.43 s together. The postponed layout must be applied by then.
  Wait(1.6);
  EXPECT_EQ(control->hintCtrl->cardList.size(), 0u);
  EXPECT_EQ(CardObjects(), 52) << "the copies outlived the flight";
  EXPECT_FALSE(HintFrame().IsShowing());
  EXPECT_TRUE(GameControl::Clickable());
  EXPECT_NE(Pile(0).GetPosition(), target) << "the piles never took the new layout";
}

TEST_F(HintTest, ChangingHandsHidesTheFrameInBothLayouts) {
  for (engine::Size screen : {engine::Size{720, 1280}, engine::Size{1280, 720}}) {
    SCOPED_TRACE(screen.w > screen.h ? "landscape" : "portrait");
    SetScreen(screen);
    // Going to 1 and then 0 switches hands in both directions, and leaves the setting at 0 for the
    // next screen.
    for (int hand : {1, 0}) {
      Deal({{7, {{S, 1}}}});
      control->DoShowHint(true);
      ASSERT_TRUE(HintFrame().IsShowing());
      GameSetting::Instance()->leftHanded = hand;
      UIControl::uiControl->ChangeHandedLayout();
      EXPECT_FALSE(HintFrame().IsShowing()) << "the frame stayed where the piles were";
    }
  }
}

TEST_F(HintTest, NoHintStartsWhileTheTableIsBusy) {
  Deal({{7, {{S, 1}}}});
  control->autoPlaying = true;  // as during a deal or the automatic finish
  control->ShowHint();
  EXPECT_FALSE(HintFrame().IsShowing());
  EXPECT_EQ(CardObjects(), 52);
  control->autoPlaying = false;
}

TEST_F(HintTest, AnIdlePlayerGetsOneHintSixToSevenSecondsAfterTheLastTouchWhileTheClockRuns) {
  struct Case {
    const char* name;
    int hintSetting;
    bool clockRuns;
    bool busy;
    bool shows;
  };
  // Each case after the first changes a single condition, so a hint that wrongly appears points to
  // the condition that was ignored.
  const Case cases[] = {
      {"hints on, clock running", 1, true, false, true},
      {"hints off", 0, true, false, false},
      {"before the first move of the game", 1, false, false, false},
      {"while the table is busy", 1, true, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GameSetting::Instance()->hint = c.hintSetting;
    Deal({{7, {{S, 1}}}, {8, {{H, 6}}}, {9, {{C, 5}}}});
    // Reset stops the game clock left running by an earlier case; without it the case before the
    // first move would not be tested.
    Stats::Instance()->Reset();
    if (c.clockRuns) Stats::Instance()->StartCounting();
    control->autoPlaying = c.busy;
    TapCentreOf(*control->uiTableGo);
    // The waits come to 313 and 131 frames, 5.008 s and then 7.104 s after the touch, so the
    // second check falls just past the latest moment a hint may come.
    Wait(5.0);
    EXPECT_FALSE(HintFrame().IsShowing()) << "a hint within five seconds of a touch";
    Wait(2.1);
    EXPECT_EQ(HintFrame().IsShowing(), c.shows);
    if (c.shows) EXPECT_TRUE(HintFrame().playAni) << "the idle hint blinks where it is";
    EXPECT_EQ(CardObjects(), 52) << "an idle hint flies nothing";
    // The busy flag and the frame are cleared so that neither carries over into the next case.
    control->autoPlaying = false;
    HintFrame().Show(false);
  }
}

TEST_F(HintTest, AnIdleHintHeldBackByABusyTableComesOnceTheTableIsFree) {
  GameSetting::Instance()->hint = 1;
  Deal({{7, {{S, 1}}}});
  Stats::Instance()->StartCounting();
  TapCentreOf(*control->uiTableGo);
  control->autoPlaying = true;
  // Eight seconds is past the point where the hint was due. It must stay pending rather than be
  // dropped, and appear within 1.1 s once the table is free.
  Wait(8);
  EXPECT_FALSE(HintFrame().IsShowing());
  control->autoPlaying = false;
  Wait(1.1);
  EXPECT_TRUE(HintFrame().IsShowing()) << "the busy table used up the touch's hint";
}

TEST_F(HintTest, TheIdleHintComesOncePerTouch) {
  GameSetting::Instance()->hint = 1;
  Deal({{7, {{S, 1}}}});
  Stats::Instance()->StartCounting();
  TapCentreOf(*control->uiTableGo);
  Wait(7.1);
  ASSERT_TRUE(HintFrame().IsShowing());
  // Nine seconds outlasts the eight-second shine. The ten after it are longer than the idle delay,
  // so a timer that restarted without a touch would show up here.
  Wait(9);
  EXPECT_FALSE(HintFrame().IsShowing()) << "the shine should have ended";
  Wait(10);
  EXPECT_FALSE(HintFrame().IsShowing()) << "a second idle hint without a touch";
  TapCentreOf(*control->uiTableGo);
  Wait(7.1);
  EXPECT_TRUE(HintFrame().IsShowing()) << "a new touch earns a new idle hint";
}

}  // namespace
