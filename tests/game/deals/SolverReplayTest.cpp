#include <string>
#include <vector>

#include "DealFixture.h"
#include "engine/core/Random.h"
#include "solver/Solver.h"
#include "dialogs/UIAutoComplete.h"
#include "table/CardSite.h"
#include "table/SolverSuit.h"

namespace {

solver::Card ToSolver(const CardBase& card) { return {ToSolverSuit(card.suit), card.rank}; }

// The table as the solver sees it, read from the real piles.
solver::Position Read(const GameControl& control) {
  solver::Position position;
  for (const CardBase* card : control.cardDeck->cardStack) position.stock.push_back(ToSolver(*card));
  for (size_t i = 0; i < 7; ++i)
    for (const CardBase* card : control.cardAnchorList[i]->cardStack)
      (card->flip ? position.columns[i].faceUp : position.columns[i].faceDown).push_back(ToSolver(*card));
  return position;
}

class SolverReplayTest : public DealFixture {
 protected:
  // Plays one solver step through the pointer, as a player would.
  void Play(const solver::Step& step) {
    const int before = Pile(step.to).Count();
    if (step.kind != solver::Step::Kind::Move) {
      TapStock();
    } else {
      CardSlot& from = Pile(step.from);
      ASSERT_GE(from.Count(), step.count);
      const CardBase& card = *from.cardStack[from.Count() - step.count];
      const CardBase* top = Pile(step.to).GetTopCard();
      DragTo(card, top ? top->GetPosition() : Pile(step.to).GetPosition());
    }
    Settle();
    ASSERT_EQ(Pile(step.to).Count(), before + step.count)
        << "step from " << step.from << " to " << step.to << " of " << step.count << " did not land";
  }
};

TEST_F(SolverReplayTest, ASolvedShippedDailyLinePlayedOnTheTableWinsTheGame) {
  SetDrawMode(1);
  solver::Result solved;
  // The line fixes the tableau only; a few stocks are not winnable, so take the first one that is.
  for (uint32_t seed = 1; seed <= 5 && solved.outcome != solver::Outcome::Won; ++seed) {
    engine::Random::Seed(seed);
    control->StartDailyGame({2026, 1, 1});
    FinishDeal();
    const solver::Position position = Read(*control);
    ASSERT_EQ(solver::CheckPosition(position), "");
    solved = solver::Solve(position, 1, {.maxStates = 300'000});
  }
  ASSERT_EQ(solved.outcome, solver::Outcome::Won) << "no winnable stock in five shuffles of the line";

  // By hand until the game offers to finish by itself, as a player would take it.
  for (const solver::Step& step : solved.steps) {
    ASSERT_FALSE(control->isWin) << "won before the solution ended";
    if (control->uiAutoComplete->IsShowing()) break;
    Play(step);
    if (HasFatalFailure()) return;
  }
  if (!control->isWin) AcceptAutoComplete();
  EXPECT_TRUE(control->isWin);
  for (const CardSite* site : control->cardSiteList) EXPECT_EQ(site->Count(), 13);
  ExpectDeckWhole();
}

}  // namespace
