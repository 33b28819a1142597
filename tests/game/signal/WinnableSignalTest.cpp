/*
 * Tests the mark that tells the player whether the current game can still be won. A scripted
 * solver is plugged into the control and holds the worker inside a question until the test answers
 * it or the question is cancelled. The tests step the game until a given number of questions has
 * been asked, release an answer, and then look at the state and the mark. Moves, switching the
 * signal off and leaving the scene are tried while a question is open. The last fixture leaves the
 * scripted solver out.
 */
#include <gtest/gtest.h>

#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>

#include "control/GameSetting.h"
#include "control/UITop.h"
#include "engine/ui/Label.h"
#include "solver/Solver.h"
#include "table/MoveRule.h"
#include "../table/TableFixture.h"

namespace {

using State = WinnableSignal::State;

// A solver the test answers by hand: each question waits until the test releases an answer,
// or, when it honours cancellation, until its question is cancelled.
class ScriptedSolver {
 public:
  bool honoursStop = true;

  // Called on the worker's thread while the test thread uses the other methods, hence the lock
  // around all shared data. The position is logged before waiting, so `asked` counts questions as
  // they begin, not as they end. One answer is consumed per call, oldest first.
  solver::Outcome Solve(const solver::Position& position, const solver::Limits& limits) {
    std::unique_lock lock(mutex_);
    asked_.push_back(position);
    while (answers_.empty()) {
      if (honoursStop && limits.stop.stop_requested()) {
        ++cancelled_;
        return solver::Outcome::Cancelled;
      }
      // The wait gives up the mutex for up to a millisecond so the test can queue an answer, then
      // the loop looks again for an answer or a stop.
      wake_.wait_for(lock, std::chrono::milliseconds(1));
    }
    const solver::Outcome outcome = answers_.front();
    answers_.pop_front();
    ++answered_;
    return outcome;
  }

  // An answer may be queued before its question arrives; the next `Solve` to look takes it without
  // waiting.
  void Answer(solver::Outcome outcome) {
    std::lock_guard lock(mutex_);
    answers_.push_back(outcome);
  }
  int asked() {
    std::lock_guard lock(mutex_);
    return static_cast<int>(asked_.size());
  }
  // Returns a copy made under the lock, so the test can keep it while further questions are
  // logged. An index not yet asked throws.
  solver::Position question(int i) {
    std::lock_guard lock(mutex_);
    return asked_.at(i);
  }
  int cancelled() {
    std::lock_guard lock(mutex_);
    return cancelled_;
  }
  int answered() {
    std::lock_guard lock(mutex_);
    return answered_;
  }

 private:
  std::mutex mutex_;
  std::condition_variable wake_;
  std::deque<solver::Outcome> answers_;
  std::vector<solver::Position> asked_;
  int cancelled_ = 0;
  int answered_ = 0;
};

class WinnableSignalTest : public TableFixture {
 public:
  void SetUp() override {
    TableFixture::SetUp();
    // The lambda holds its own share of the solver, so the solver lives as long as a call can
    // still reach it. It is installed before the signal is switched on, so the first question
    // already goes to it.
    control->solveForSignal = [scripted = scripted](const solver::Position& position, int,
                                                    const solver::Limits& limits) {
      return scripted->Solve(position, limits);
    };
    GameSetting::Instance()->winnableSignal = 1;
    Deal({{MoveRule::anchorIndex, {{S, 9}}}, {MoveRule::deckIndex, {{H, 8}, {C, 2}}}});
  }

  // Runs one frame first, so that the label can catch up with the state, then returns the text of
  // the first top bar found.
  std::string Mark() {
    Step();
    for (UITop* top : control->uiTopGo->GetComponentsInChildren<UITop>(false)) return top->uiWinnable->text();
    return "(no top bar)";
  }

  std::shared_ptr<ScriptedSolver> scripted = std::make_shared<ScriptedSolver>();
};

TEST_F(WinnableSignalTest, TheMarkShowsEachAnswerAfterThinking) {
  StepUntil([&] { return scripted->asked() == 1; });
  EXPECT_EQ(control->WinnableState(), State::thinking);
  EXPECT_EQ(Mark(), "\u2026");

  struct Case {
    solver::Outcome outcome;
    State state;
    const char* mark;
  };
  // Number of questions expected so far. The deal has already raised the first, so only the later
  // rounds draw a card: the second round waits for `asked` to reach 2, the third for 3.
  int questions = 1;
  for (const Case& c : {Case{solver::Outcome::Won, State::winnable, "\u2713"},
                        Case{solver::Outcome::Lost, State::lost, "\u2717"},
                        Case{solver::Outcome::Undecided, State::undecided, "?"}}) {
    if (questions > 1) {
      TapStock();
      StepUntil([&] { return scripted->asked() == questions; });
      EXPECT_EQ(control->WinnableState(), State::thinking) << "a move starts a new question";
    }
    scripted->Answer(c.outcome);
    StepUntil([&] { return control->WinnableState() != State::thinking; });
    EXPECT_EQ(control->WinnableState(), c.state);
    EXPECT_EQ(Mark(), c.mark);
    ++questions;
  }
}

TEST_F(WinnableSignalTest, RelaxModeHidesTheScoreButKeepsTheMark) {
  GameSetting::Instance()->relax = 1;
  // Works whether or not the question has been asked yet, since the answer waits in the queue.
  scripted->Answer(solver::Outcome::Won);
  StepUntil([&] { return control->WinnableState() == State::winnable; });
  EXPECT_EQ(Mark(), "\u2713");
  for (UITop* top : control->uiTopGo->GetComponentsInChildren<UITop>(false)) {
    EXPECT_FALSE(top->uiScore->object().activeInHierarchy());
    EXPECT_TRUE(top->uiWinnable->object().activeInHierarchy()) << "relax mode hid the mark";
  }
}

TEST_F(WinnableSignalTest, AsksAboutTheTableAsItStands) {
  StepUntil([&] { return scripted->asked() == 1; });
  const solver::Position first = scripted->question(0);
  EXPECT_EQ(solver::CheckPosition(first), "");
  // A full pack less the nine of spades in the first column: cards not named in the deal end up in
  // the stock.
  ASSERT_EQ(first.stock.size(), 51u);
  EXPECT_EQ(first.stock[0], (solver::Card{solver::Suit::Hearts, 8})) << "the stock's next card first";
  EXPECT_EQ(first.columns[0].faceUp, (std::vector<solver::Card>{{solver::Suit::Spades, 9}}));
  // Releases the worker from the first question, so that the second one comes from the draw alone
  // and not from a cancellation.
  scripted->Answer(solver::Outcome::Won);

  TapStock();
  StepUntil([&] { return scripted->asked() == 2; });
  const solver::Position drawn = scripted->question(1);
  EXPECT_EQ(drawn.waste, (std::vector<solver::Card>{{solver::Suit::Hearts, 8}}));
  EXPECT_EQ(drawn.stock[0], (solver::Card{solver::Suit::Clubs, 2}));
}

TEST_F(WinnableSignalTest, AMoveCancelsTheQuestionInFlight) {
  StepUntil([&] { return scripted->asked() == 1; });
  TapStock();
  StepUntil([&] { return scripted->asked() == 2; });
  // Checked without waiting, which relies on the first call having returned before the second
  // question is asked.
  EXPECT_EQ(scripted->cancelled(), 1);
  scripted->Answer(solver::Outcome::Lost);
  StepUntil([&] { return control->WinnableState() != State::thinking; });
  EXPECT_EQ(control->WinnableState(), State::lost);
}

TEST_F(WinnableSignalTest, AnAnswerToAnEarlierPositionIsDropped) {
  scripted->honoursStop = false;
  StepUntil([&] { return scripted->asked() == 1; });
  TapStock();
  // The first search ignores its cancellation and answers late: the table has moved on.
  scripted->Answer(solver::Outcome::Won);
  StepUntil([&] { return scripted->asked() == 2; });
  // Gives the stale answer ten frames in which it could wrongly reach the mark.
  Step(10);
  EXPECT_EQ(scripted->answered(), 1);
  EXPECT_EQ(control->WinnableState(), State::thinking);
  scripted->Answer(solver::Outcome::Lost);
  StepUntil([&] { return control->WinnableState() != State::thinking; });
  EXPECT_EQ(control->WinnableState(), State::lost);
}

TEST_F(WinnableSignalTest, TurnedOffTheMarkGoesAndNothingIsAsked) {
  StepUntil([&] { return scripted->asked() == 1; });
  GameSetting::Instance()->winnableSignal = 0;
  StepUntil([&] { return scripted->cancelled() == 1; });
  EXPECT_EQ(scripted->cancelled(), 1);
  EXPECT_EQ(Mark(), "");
  TapStock();
  // Long enough for the draw to raise a question if the signal were still listening; the count
  // stays at the one asked before switching off.
  Step(20);
  EXPECT_EQ(scripted->asked(), 1);
}

TEST_F(WinnableSignalTest, LeavingTheSceneStopsASearchInFlight) {
  StepUntil([&] { return scripted->asked() == 1; });
  Stop();  // would wait for ever if the worker were not cancelled
  // No answer was queued, so the call can only have ended through its stop request.
  EXPECT_EQ(scripted->cancelled(), 1);
}

class RealSolverSignalTest : public TableFixture {};

// Sets no `solveForSignal`, so the answer comes from whatever the control uses by default. The
// clubs stand at the queen and their king lies open in the first column, ready to go up.
TEST_F(RealSolverSignalTest, ANearlyFinishedGameIsWinnable) {
  GameSetting::Instance()->winnableSignal = 1;
  std::vector<Placed> clubs;
  for (int rank = 1; rank <= 12; ++rank) clubs.push_back({C, rank});
  Deal({{MoveRule::anchorIndex, {{C, 13}}}, {MoveRule::siteIndex, clubs}});
  StepUntil([&] { return control->WinnableState() == State::winnable; });
  EXPECT_EQ(control->WinnableState(), State::winnable);
}

}  // namespace
