/*
 * Checks the automatic finish: when it is offered, which card it plays next, and how it ends by a
 * win, a new game or a lack of moves. Most tests lay out a chosen table with DealAndCheck, which
 * asks CheckGamePoint whether the finish may be offered, then confirm the prompt and step frames
 * until isWin or a frame limit. Results are read from MoveHistory, Stats and the piles. Piles 0 to
 * 3 are the foundations, 5 the waste, 6 the stock and 7 upwards the columns. Flags on control
 * survive from case to case, so loops over cases clear isWin before dealing again.
 */
#include <algorithm>
#include <utility>

#include "../table/PlayFixture.h"
#include "control/GameSetting.h"
#include "dialogs/UIAutoComplete.h"
#include "dialogs/UIHint.h"
#include "engine/core/Log.h"
#include "engine/core/Tween.h"
#include "engine/ui/Anchor.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/Widget.h"
#include "records/Stats.h"
#include "table/CardAnchor.h"
#include "table/CardDeck.h"
#include "table/CardDraw.h"
#include "table/CardSite.h"
#include "table/DealCardsAni.h"
#include "table/MoveHistory.h"
#include "table/MoveRule.h"

namespace {

constexpr int kWaste = MoveRule::drawIndex;
constexpr int kStock = MoveRule::deckIndex;

using MoveList = std::vector<std::pair<int, int>>;  // from, to

class AutoPlayTest : public PlayFixture {
 protected:
  void SetUp() override {
    PlayFixture::SetUp();
    // Replaces the win screen with a counter, so tests can tell one win from a win announced
    // twice.
    control->showGameWin = [this] { ++winScreens; };
  }

  UIAutoComplete& Prompt() const { return *control->uiAutoComplete; }
  float PromptOffset() const { return Prompt().uiWidget->object().GetComponent<engine::Anchor>()->offset(); }

  // Lays out the cards, clears the score and the undo stack, and asks the question the piles ask.
  bool DealAndCheck(const PileCards& piles) {
    // The reset and the clear follow the deal so that nothing it scored or recorded is counted,
    // and they precede the check so that the finish starts from zero.
    Deal(piles);
    Stats::Instance()->Reset();
    MoveHistory::Instance()->Clear();
    return control->CheckGamePoint();
  }

  // Reduces the undo stack to pairs of piles, oldest first, so a whole finish can be compared with
  // a written list. Draws and turns of the waste are in it too.
  MoveList Recorded() const {
    MoveList out;
    for (const Move& move : MoveHistory::Instance()->Get()) out.emplace_back(move.from, move.to);
    return out;
  }
  // Counts moves onto piles 0 to 3, the foundations, which leaves out draws (6 to 5) and turns of
  // the waste (5 to 6).
  int MovesUp() const {
    const auto& moves = MoveHistory::Instance()->Get();
    return static_cast<int>(std::count_if(moves.begin(), moves.end(), [](const Move& m) { return m.to <= 3; }));
  }
  int OnFoundations() const {
    int n = 0;
    for (const CardSite* site : control->cardSiteList) n += site->Count();
    return n;
  }

  // Waits for both conditions, since autoPlaying also stays set while cards are dealt. A failed
  // assertion leaves only this helper, not the test that called it.
  void FinishDeal() {
    for (int i = 0; i < 2000 && (control->autoPlaying || !control->dealCardAni->finish); ++i) Step();
    ASSERT_FALSE(control->autoPlaying) << "the deal never ended";
    Settle();
  }

  // Every column holds a full face-up run from king to ace, all 52 cards.
  static PileCards FourRuns() {
    return {{7, {{S, 13}, {H, 12}, {C, 11}, {D, 10}, {S, 9}, {H, 8}, {C, 7}, {D, 6}, {S, 5}, {H, 4}, {C, 3}, {D, 2}, {S, 1}}},
            {8, {{C, 13}, {D, 12}, {S, 11}, {H, 10}, {C, 9}, {D, 8}, {S, 7}, {H, 6}, {C, 5}, {D, 4}, {S, 3}, {H, 2}, {C, 1}}},
            {9, {{H, 13}, {S, 12}, {D, 11}, {C, 10}, {H, 9}, {S, 8}, {D, 7}, {C, 6}, {H, 5}, {S, 4}, {D, 3}, {C, 2}, {H, 1}}},
            {10, {{D, 13}, {C, 12}, {H, 11}, {S, 10}, {D, 9}, {C, 8}, {H, 7}, {S, 6}, {D, 5}, {C, 4}, {H, 3}, {S, 2}, {D, 1}}}};
  }

  // Kings to nines face up on four columns; the rest in the stock, odd ranks on top, so that a
  // one-card finish must turn the waste back.
  static PileCards HighColumnsLowStock() {
    PileCards piles = FourRuns();
    // Five cards stay in each column, king to nine, which makes 20; the 32 cards from ace to eight
    // fill the stock.
    for (auto& [index, cards] : piles) cards.resize(5);
    std::vector<Placed> stock;
    // Splitting odd from even ranks keeps consecutive ranks apart: the twos lie in the other half
    // from the aces and threes. One pass through the stock therefore buries cards that are needed
    // later.
    for (int parity : {1, 0})
      for (int rank = 1; rank <= 8; ++rank)
        if (rank % 2 == parity)
          for (Suit suit : {D, H, S, C}) stock.push_back({suit, rank, false});
    piles.push_back({kStock, stock});
    return piles;
  }

  int winScreens = 0;
};

TEST_F(AutoPlayTest, ThePointComesWithTheLastFaceDownCardInDrawOneAndOnlyWithTheStockUsedUpInDrawThree) {
  // 46 cards up; the red jacks, queens and kings lie in the columns, the stock and the waste.
  const PileCards sites{{0, Run(D, 1, 10)}, {1, Run(H, 1, 10)}, {2, Run(S, 1, 13)}, {3, Run(C, 1, 13)}};
  auto with = [&](PileCards rest) {
    PileCards piles = sites;
    piles.insert(piles.end(), rest.begin(), rest.end());
    return piles;
  };
  struct Case {
    const char* name;
    int mode;
    PileCards deal;
    bool reached;
    bool busy = false;
    bool won = false;
  };
  // In draw three the stock must be empty and the waste may hold one card at most, as the cases
  // with one stock card and with two waste cards show. A face-down column card rules out both
  // modes. The last two cases would qualify by their cards, but a busy or won table refuses.
  const Case cases[] = {
      {"draw one, a face-down card in a column", 1, {{7, {{S, 9, false}, {H, 8}}}}, false},
      {"draw one, all face up, a full stock and waste", 1, {{7, {{S, 9}, {H, 8}}}, {kWaste, {{D, 1}, {D, 2}}}}, true},
      {"draw three, one card left in the stock", 3,
       with({{7, {{D, 11}, {D, 12}, {H, 13}}}, {8, {{D, 13}}}, {kStock, {{H, 11, false}}}, {kWaste, {{H, 12}}}}), false},
      {"draw three, stock empty, two on the waste", 3,
       with({{7, {{D, 11}, {D, 12}, {H, 13}}}, {8, {{D, 13}}}, {kWaste, {{H, 11}, {H, 12}}}}), false},
      {"draw three, stock empty, one on the waste", 3,
       with({{7, {{D, 11}, {D, 12}, {H, 13}}}, {8, {{H, 11}, {D, 13}}}, {kWaste, {{H, 12}}}}), true},
      {"draw three, stock and waste empty, a face-down card", 3,
       with({{7, {{D, 11, false}, {D, 12}, {H, 13}}}, {8, {{H, 11}, {H, 12}, {D, 13}}}}), false},
      {"while the table is busy", 1, {{7, {{S, 9}}}}, false, true},
      {"after the win", 1, {{7, {{S, 9}}}}, false, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetDrawMode(c.mode);
    // Both flags are set before the deal because CheckGamePoint reads them when DealAndCheck calls
    // it.
    control->autoPlaying = c.busy;
    control->isWin = c.won;
    engine::LogCapture log;
    EXPECT_EQ(DealAndCheck(c.deal), c.reached);
    EXPECT_EQ(log.Contains("Reach game point!!!!!!!!"), c.reached);
    Wait(0.3);
    EXPECT_EQ(Prompt().IsShowing(), c.reached) << "the prompt follows the answer";
    // The prompt is closed and given time to go, so that the next case cannot pass on one left
    // over from this case.
    Prompt().Show(false, nullptr);
    Wait(0.3);
    control->autoPlaying = control->isWin = false;
  }
}

TEST_F(AutoPlayTest, ThePromptSitsAt650InPortraitAnd500InLandscapeAndMovesOnlyWhileShowing) {
  SetDrawMode(1);
  ASSERT_TRUE(DealAndCheck({{7, {{S, 9}}}}));
  EXPECT_EQ(PromptOffset(), 650);
  // The prompt is showing here, so the turn moves it from 650 to 500. After it is hidden, the turn
  // back leaves it at 500 until the next offer places it again.
  SetScreen({1280, 720});
  EXPECT_EQ(PromptOffset(), 500);
  Prompt().Show(false, nullptr);
  Wait(0.3);
  ASSERT_FALSE(Prompt().IsShowing());
  SetScreen({720, 1280});
  EXPECT_EQ(PromptOffset(), 500) << "a hidden prompt was placed";
  control->CheckGamePoint();
  EXPECT_EQ(PromptOffset(), 650) << "an offered prompt is placed for the screen it shows on";
  // 1688 by 780 is about 2.16 to 1 against 1.78 for 16:9, so there is less height for the same
  // width and the top of the prompt comes nearest to the edge.
  SetScreen({1688, 780});  // wider than 16:9
  EXPECT_EQ(PromptOffset(), 500);
  EXPECT_LE(PromptOffset() + Prompt().uiWidget->height(), engine::UIRoot::Find()->visibleRect().h)
      << "the prompt is cut off at the top of a wide screen";
  SetScreen({720, 1280});
  // The new offer comes while the prompt is still closing. The wait lets the old closing run out,
  // which must not hide the prompt that was offered again.
  Prompt().Show(false, nullptr);
  control->CheckGamePoint();
  Wait(0.3);
  EXPECT_TRUE(Prompt().IsShowing()) << "offered again while closing, the prompt went";
}

TEST_F(AutoPlayTest, AnUndoThatTurnsAColumnCardDownAgainTakesThePromptAway) {
  SetDrawMode(1);
  ASSERT_FALSE(DealAndCheck({{7, {{S, 9, false}, {H, 8}}}, {8, {{C, 9}}}}));
  // The eight of hearts goes onto the nine of clubs, which turns up the nine of spades, the only
  // face-down card in the columns.
  Tap(Card(H, 8));
  Settle();
  ASSERT_TRUE(Card(S, 9).flip);
  EXPECT_TRUE(Prompt().IsShowing()) << "turning the last face-down card offers the finish";
  control->UndoMove();
  EXPECT_FALSE(Card(S, 9).flip);
  // Closing starts within the undo itself; the prompt is gone only after its animation, hence the
  // wait before the second check.
  EXPECT_TRUE(Prompt().IsClosing());
  Wait(0.3);
  EXPECT_FALSE(Prompt().IsShowing());
}

TEST_F(AutoPlayTest, TheFinishPrefersTheWasteThenColumnsLeftToRightAndDrawsOnlyWhenNothingCanGoUp) {
  // The expected moves of the second case: the ace of hearts from column 7, twelve hearts from the
  // waste, then the king of spades. The king could go up from the start but is passed over while
  // the waste has a card to play. Fourteen cards at ten and twelve waste bonuses of five make 200.
  MoveList waste;
  waste.push_back({7, 1});
  for (int i = 0; i < 12; ++i) waste.push_back({5, 1});
  waste.push_back({8, 2});
  struct Case {
    const char* name;
    PileCards deal;
    MoveList recorded;
    int score;  // ten a card up, five more for each from the waste
  };
  // In the first case the waste king goes up, then the jack and queen of spades from columns 9 and
  // 7. Now nothing fits, so the jack of hearts is drawn (6 to 5), and the rest follow. Seven cards
  // up make 70, two of them from the waste add 10, and the draw adds nothing: 80.
  const Case cases[] = {
      {"the waste, then the columns in order, then one card from the stock",
       {{0, Run(D, 1, 12)}, {1, Run(H, 1, 10)}, {2, Run(S, 1, 10)}, {3, Run(C, 1, 13)}, {7, {{H, 13}, {S, 12}}},
        {8, {{S, 13}, {H, 12}}}, {9, {{S, 11}}}, {kWaste, {{D, 13}}}, {kStock, {{H, 11, false}}}},
       {{5, 0}, {9, 2}, {7, 2}, {6, 5}, {5, 1}, {8, 1}, {7, 1}, {8, 2}},
       80},
      {"after a column card goes up the waste comes first again",
       {{0, Run(D, 1, 13)}, {2, Run(S, 1, 12)}, {3, Run(C, 1, 13)}, {7, {{H, 1}}}, {8, {{S, 13}}},
        {kWaste, Run(H, 13, 2)}},
       waste,
       200},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A win left over from the previous case would make CheckGamePoint refuse the new deal.
    control->isWin = false;
    winScreens = 0;
    SetDrawMode(1);
    ASSERT_TRUE(DealAndCheck(c.deal));
    TapAutoComplete();
    EXPECT_TRUE(control->autoPlaying);
    EXPECT_FALSE(GameControl::Clickable());
    // The first card is on its way up, at double speed.
    const Move& first = MoveHistory::Instance()->Get().front();
    // The card already counts as the foundation's top card while it is still travelling; the pile
    // changes first and the tween catches up.
    const CardBase& card = *Pile(first.to).GetTopCard();
    EXPECT_EQ(card.tweenPosition->to, Pile(first.to).GetPosition());
    EXPECT_FLOAT_EQ(card.tweenPosition->duration, 0.1f);
    Step();
    EXPECT_NE(card.GetPosition(), Pile(first.to).GetPosition()) << "the card jumped instead of gliding";

    for (int i = 0; i < 1200 && !control->isWin; ++i) Step();
    ASSERT_TRUE(control->isWin);
    EXPECT_EQ(Recorded(), c.recorded);
    EXPECT_EQ(Stats::Instance()->score, c.score);
    // Draws count as moves: the first case has eight moves though only seven cards go up.
    EXPECT_EQ(Stats::Instance()->moves, static_cast<int>(c.recorded.size()));
    EXPECT_TRUE(Stats::Instance()->pause()) << "the clock stops at the win";
    EXPECT_FALSE(control->autoPlaying);
    EXPECT_EQ(winScreens, 1);
    Wait(0.3);
    EXPECT_FALSE(Prompt().IsShowing());
  }
}

TEST_F(AutoPlayTest, TheWasteSpreadsAgainWhenItsTopCardGoesUp) {
  SetDrawMode(1);
  ASSERT_TRUE(DealAndCheck({{kWaste, {{S, 8}, {S, 9}, {D, 1}}}}));
  Settle();
  TapAutoComplete();
  const engine::Vec3 right = Pile(kWaste).GetPosition();
  EXPECT_EQ(Card(S, 9).tweenPosition->to, right) << "the next waste card stays in the middle of the fan";
  // The fan closes up to the right: the nine takes the place of the ace that left, and the eight
  // lies 35 units to its left.
  EXPECT_EQ(Card(S, 8).tweenPosition->to, (right - engine::Vec3{35, 0, 0}));
  // The finish is still running at this point and is stopped before the test ends.
  control->EndAutoPlayAndHint();
}

TEST_F(AutoPlayTest, AWinByHandTakesAnOfferedPromptAway) {
  // Foundations and column 7 hold all 52 cards face up, so the stock and the waste are empty and a
  // single tap wins.
  ASSERT_TRUE(DealAndCheck({{0, Run(D, 1, 13)}, {1, Run(H, 1, 13)}, {2, Run(S, 1, 13)}, {3, Run(C, 1, 12)},
                            {7, {{C, 13}}}}));
  ASSERT_TRUE(Prompt().IsShowing());
  Tap(Card(C, 13));
  EXPECT_TRUE(control->isWin);
  Wait(0.3);
  EXPECT_FALSE(Prompt().IsShowing());
  EXPECT_EQ(winScreens, 1);
}

TEST_F(AutoPlayTest, AWholeGameFinishesByItselfInBothDrawModesWithEveryCardRecordedScoredAndCounted) {
  PileCards fromTheWaste = FourRuns();
  // Entry 0 is column 7, whose last card is the ace of spades.
  fromTheWaste[0].second.pop_back();  // the ace of spades lies on the waste instead
  fromTheWaste.push_back({kWaste, {{S, 1}}});
  struct Case {
    const char* name;
    int mode;
    PileCards deal;
    // In the second case the ace goes to pile 0 although other deals keep spades on pile 2: a
    // foundation has no fixed suit, and the first empty one takes the ace. In the first case the
    // columns end in nines and the waste is empty, so the finish has to begin with a draw.
    std::pair<int, int> firstMove;
    bool turnsBack;
  };
  const Case cases[] = {
      {"draw one through the stock, turning the waste back", 1, HighColumnsLowStock(), {6, 5}, true},
      {"draw three with the stock used up", 3, fromTheWaste, {5, 0}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    control->isWin = false;
    winScreens = 0;
    SetDrawMode(c.mode);
    ASSERT_TRUE(DealAndCheck(c.deal));
    TapAutoComplete();
    int frames = 0;
    for (; frames < 20000 && !control->isWin; ++frames) {
      ASSERT_FALSE(GameControl::Clickable()) << "the table took input during the finish";
      const int recorded = MoveHistory::Instance()->Count();
      // An undo is tried on every frame, so the check covers moments with a card in flight as well
      // as the gaps between moves.
      control->UndoMove();
      ASSERT_EQ(MoveHistory::Instance()->Count(), recorded) << "an undo was taken during the finish";
      Step();
    }
    ASSERT_TRUE(control->isWin) << "not won after " << frames << " frames";
    EXPECT_EQ(OnFoundations(), 52);
    EXPECT_EQ(MovesUp(), 52) << "every card going up is recorded";
    EXPECT_EQ(Recorded().front(), c.firstMove);
    const MoveList moves = Recorded();
    // A move from 5 to 6 is the waste turned back into the stock.
    EXPECT_EQ(std::count(moves.begin(), moves.end(), std::pair{5, 6}) > 0, c.turnsBack);
    int score = 0;
    for (const Move& move : MoveHistory::Instance()->Get()) score += move.score;
    EXPECT_EQ(Stats::Instance()->score, score);
    // Ten points for each of the 52 cards is the least possible; cards from the waste bring more,
    // so the exact total is compared with the recorded scores instead.
    EXPECT_GE(score, 52 * 10);
    EXPECT_EQ(Stats::Instance()->moves, MoveHistory::Instance()->Count()) << "every recorded move is counted";
    EXPECT_EQ(winScreens, 1);
    ExpectDeckWhole();
  }
}

TEST_F(AutoPlayTest, TurningTheScreenDuringTheFinishDoesNotStopIt) {
  SetDrawMode(1);
  ASSERT_TRUE(DealAndCheck(HighColumnsLowStock()));
  TapAutoComplete();
  // Lets five cards go up first, so that the turn falls in the middle of the finish.
  for (int i = 0; i < 200 && OnFoundations() < 5; ++i) Step();
  // Turned while a card is on its way up: the foundation it goes to is somewhere else now.
  for (int i = 0; i < 20 && !control->movingList.front()->cardList[0]->tweenPosition->enabled(); ++i) Step();
  // The loop above may also run out of frames; without this check the test could turn the screen
  // between two flights and miss the case it is for.
  ASSERT_TRUE(control->movingList.front()->cardList[0]->tweenPosition->enabled());
  SetScreen({1280, 720});
  for (int i = 0; i < 20000 && !control->isWin; ++i) Step();
  EXPECT_TRUE(control->isWin) << "the finish froze after a turn of the screen";
  EXPECT_EQ(OnFoundations(), 52);
}

TEST_F(AutoPlayTest, AGameIsWonOnlyWithAKingOnEachFoundationAndOnlyOnce) {
  struct Case {
    const char* name;
    PileCards deal;
    bool won;
  };
  const Case cases[] = {
      {"four kings", {{0, Run(D, 1, 13)}, {1, Run(H, 1, 13)}, {2, Run(S, 1, 13)}, {3, Run(C, 1, 13)}}, true},
      {"the last foundation empty", {{0, Run(D, 1, 13)}, {1, Run(H, 1, 13)}, {2, Run(S, 1, 13)}}, false},
      {"a queen on top of the last",
       {{0, Run(D, 1, 13)}, {1, Run(H, 1, 13)}, {2, Run(S, 1, 13)}, {3, Run(C, 1, 12)}, {7, {{C, 13}}}}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    control->isWin = false;
    winScreens = 0;
    Deal(c.deal);
    EXPECT_EQ(control->CheckGameWin(), c.won);
    EXPECT_EQ(control->isWin, c.won);
    // Asking again must give the same answer without showing the win screen a second time, which
    // the counter confirms.
    EXPECT_EQ(control->CheckGameWin(), c.won);
    EXPECT_EQ(winScreens, c.won ? 1 : 0) << "the win screen shows once";
  }
}

TEST_F(AutoPlayTest, StartingOrRestartingEndsTheFinishFirst) {
  struct Case {
    const char* name;
    // A plain function pointer is enough because the lambdas capture nothing.
    void (*start)(GameControl&);
  };
  const Case cases[] = {
      {"a new game", [](GameControl& g) { g.StartNewGame(); }},
      {"a daily game", [](GameControl& g) { g.StartDailyGame({2024, 3, 5}); }},
      {"a restart", [](GameControl& g) { g.RestartGame(); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    control->isWin = false;
    control->StartNewGame();
    FinishDeal();
    SetDrawMode(1);
    ASSERT_TRUE(DealAndCheck(HighColumnsLowStock()));
    TapAutoComplete();
    for (int i = 0; i < 600 && OnFoundations() < 3; ++i) Step();
    ASSERT_TRUE(control->autoPlaying);
    // Clears what the finish has recorded so far, so that a later count above zero can only come
    // from moves made after the start.
    MoveHistory::Instance()->Clear();

    c.start(*control);
    FinishDeal();
    // Two more seconds give a finish that survived the start time to play a card and be noticed.
    Wait(2);
    EXPECT_EQ(OnFoundations(), 0) << "the old finish played the new table's cards up";
    EXPECT_EQ(MoveHistory::Instance()->Count(), 0) << "moves were played on the new table";
    // A fresh deal puts 1 to 7 cards in the columns, 28 in all, and leaves 24 in the stock.
    for (int i = 0; i < 7; ++i) EXPECT_EQ(control->cardAnchorList[i]->Count(), i + 1);
    EXPECT_EQ(control->cardDeck->Count(), 24);
    EXPECT_FALSE(Prompt().IsShowing());
    EXPECT_TRUE(GameControl::Clickable());
    ExpectDeckWhole();
  }
}

TEST_F(AutoPlayTest, StartingAGameEndsAHintFlightFirst) {
  Deal({{7, {{S, 1}}}});
  control->ShowHint();
  ASSERT_TRUE(control->hintCtrl->running());
  control->StartNewGame();
  Step();
  // The hint flies copies of cards, so any number above 52 means that its copies outlived the
  // start.
  EXPECT_EQ(CardObjects(), 52) << "the hint's copies fly over the new deal";
  EXPECT_FALSE(control->uiHint->IsShowing());
  while (!control->dealCardAni->finish) {
    // Checked on each frame of the deal, because an old flight that ended late would unlock the
    // table only for a moment.
    ASSERT_FALSE(GameControl::Clickable()) << "the old flight released the table during the deal";
    Frame();
  }
  FinishDeal();
}

TEST_F(AutoPlayTest, APromptOfferedInDrawOneGoesWhenTheModeTurnsToThreeAndAConfirmationIsCheckedAgain) {
  SetDrawMode(1);
  ASSERT_TRUE(DealAndCheck({{7, {{S, 9}}}}));
  ASSERT_TRUE(Prompt().IsShowing());
  SetDrawMode(3);
  Wait(0.3);
  EXPECT_FALSE(Prompt().IsShowing()) << "the prompt outlived the draw mode it was offered in";
  SetDrawMode(1);
  // One frame is enough for the offer to return: the change of mode is noticed by the frame,
  // without a move or a new deal.
  Frame();
  EXPECT_TRUE(Prompt().IsShowing()) << "back in draw one the finish is offered again";

  // A confirmation that comes before the frame has seen the change.
  SetDrawMode(3);
  // No frame runs between the change of mode and this call, so the prompt is still up and the
  // confirmation has to check the table for itself.
  Prompt().OnConfirmBtn();
  EXPECT_FALSE(control->autoPlaying) << "the finish started in a mode it may never end in";
  Wait(1);
  EXPECT_EQ(MoveHistory::Instance()->Count(), 0);
}

TEST_F(AutoPlayTest, TheConfirmButtonStartsTheFinishOnceEvenWhenTappedTwice) {
  SetDrawMode(1);
  ASSERT_TRUE(DealAndCheck(HighColumnsLowStock()));
  int confirmed = 0;
  // Shows the prompt with a callback of the test's own, so the count rises with each confirmation
  // that gets through.
  Prompt().Show(true, [&](bool yes) { confirmed += yes; });
  Prompt().OnConfirmBtn();
  // Comes before any frame has run, while the prompt from the first tap is still closing.
  Prompt().OnConfirmBtn();
  EXPECT_EQ(confirmed, 1) << "a second tap while the prompt closes confirmed again";
  Wait(0.3);
  EXPECT_FALSE(Prompt().IsShowing());
}

TEST_F(AutoPlayTest, AFinishThatCanPlayNothingUpGivesUpAfterAPassAndReleasesTheTable) {
  // Diamonds wait for the ace, hearts for the five; three at a time, the stock always shows the six.
  const PileCards blocked{{1, Run(H, 1, 4)}, {2, Run(S, 1, 13)}, {3, Run(C, 1, 13)}, {7, Run(D, 13, 2)},
                          {8, Run(H, 13, 7)}};
  PileCards threeAtATime = blocked;
  threeAtATime.push_back({kStock, {{D, 1, false}, {H, 5, false}, {H, 6, false}}});
  const PileCards loneWaste{{1, Run(H, 1, 4)},
                            {2, Run(S, 1, 13)},
                            {3, Run(C, 1, 13)},
                            {7, {{D, 1, false}, {D, 13}, {D, 12}, {D, 11}, {D, 10}, {D, 9}, {D, 8}, {D, 7}, {D, 6},
                                 {D, 5}, {D, 4}, {D, 3}, {D, 2}}},
                            {8, {{H, 5, false}, {H, 13}, {H, 12}, {H, 11}, {H, 10}, {H, 9}, {H, 8}, {H, 7}}},
                            {kWaste, {{H, 6}}}};
  struct Case {
    const char* name;
    PileCards deal;
    MoveList recorded;
  };
  // In the first deal the draw brings all three cards with the six on top, which does not fit on
  // the four. The waste is turned back, the same draw shows the six again, and the finish gives up
  // after three moves. In the second the stock is empty and the lone waste card cannot be turned
  // back, so nothing is recorded.
  const Case cases[] = {
      {"three at a time, the same pass again", threeAtATime, {{6, 5}, {5, 6}, {6, 5}}},
      {"one waste card that cannot be turned back", loneWaste, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetDrawMode(3);
    Deal(c.deal);
    MoveHistory::Instance()->Clear();
    engine::LogCapture log;
    // The routine is started directly, since CheckGamePoint would not offer a finish on these
    // tables. The flag is set by hand first, as it marks the table as busy and is what the routine
    // must clear on giving up.
    control->autoPlaying = true;
    control->StartRoutine(control->DoAutoPlaying());
    Wait(1);
    EXPECT_FALSE(control->autoPlaying) << "the finish runs for ever";
    EXPECT_TRUE(log.Contains("no card to play up"));
    EXPECT_EQ(Recorded(), c.recorded);
    EXPECT_FALSE(control->isWin);
    ExpectDeckWhole();
  }
}

}  // namespace
