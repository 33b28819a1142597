/*
 * Checks the search for the move that lost a game, first as a bare bisection over scripted
 * verdicts, then through the review box of a running table. The bisection tests log the indices
 * asked, so the order of questions is pinned as well as the result. The scene tests play five
 * fixed moves, keep a snapshot after each, and replace `solve` to choose the solver's answers. In
 * `played`, `scores` and `asked` alike, number i stands for the table after i moves, which is what
 * lets a finding such as "move 3" be checked against real tables.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <vector>

#include "ScriptedSolver.h"
#include "control/GameSetting.h"
#include "control/LostGameReview.h"
#include "dialogs/UIMessageBoxNY.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "records/Stats.h"
#include "table/MoveHistory.h"
#include "table/MoveRule.h"
#include "../table/TableFixture.h"

namespace {

using solver::Outcome;
using Verdict = LostGameReview::Verdict;
using Finding = LostGameReview::Finding;

// The start is asked first, then the end, then midpoints rounded down between the last won and the
// first lost position. In "lost in the middle", 0 is won and 9 lost, 4 is won, (4 + 9) / 2 = 6 is
// lost and 5 is lost; 4 and 5 are neighbours, so move 5 lost the game. A lost start, a won end or
// an undecided answer ends the search at once. With a single position, start and end coincide and
// it is asked once.
TEST(LostGameReviewBisect, FindsTheLosingMoveAskingOnlyWhatTheBisectionNeeds) {
  constexpr Outcome W = Outcome::Won, L = Outcome::Lost, U = Outcome::Undecided;
  struct Case {
    const char* name;
    std::vector<Outcome> verdicts;  // one per position, after 0, 1, … moves
    Finding finding;
    std::vector<int> asked;
  };
  const Case cases[] = {
      {"lost in the middle", {W, W, W, W, W, L, L, L, L, L}, {Verdict::lostAfter, 5}, {0, 9, 4, 6, 5}},
      {"lost by the first move", {W, L, L, L, L, L, L, L, L, L}, {Verdict::lostAfter, 1}, {0, 9, 4, 2, 1}},
      {"lost by the last move", {W, W, W, W, W, W, W, W, W, L}, {Verdict::lostAfter, 9}, {0, 9, 4, 6, 7, 8}},
      {"a single move", {W, L}, {Verdict::lostAfter, 1}, {0, 1}},
      {"never winnable", {L, L, L, L}, {Verdict::neverWinnable}, {0}},
      {"still winnable", {W, W, W, W}, {Verdict::stillWinnable}, {0, 3}},
      {"no move made yet", {W}, {Verdict::stillWinnable}, {0}},
      {"the start undecided", {U, L, L, L}, {Verdict::undecided}, {0}},
      {"the end undecided", {W, W, W, U}, {Verdict::undecided}, {0, 3}},
      {"undecided on the way", {W, W, W, W, U, L, L, L, L, L}, {Verdict::undecided}, {0, 9, 4}},
  };
  for (const Case& c : cases) {
    std::vector<int> asked;
    const auto finding = LostGameReview::Bisect(static_cast<int>(c.verdicts.size()), [&](int index) {
      asked.push_back(index);
      // `at` throws on an index outside the list, so a probe beyond the last position cannot pass
      // unnoticed.
      return c.verdicts.at(index);
    });
    ASSERT_TRUE(finding) << c.name;
    EXPECT_EQ(*finding, c.finding) << c.name;
    EXPECT_EQ(asked, c.asked) << c.name;
  }
}

// Cancelling differs from an undecided answer: it yields no finding at all. Here position 0 is won
// and 9 is cancelled, so no midpoint may be asked afterwards.
TEST(LostGameReviewBisect, ACancelledQuestionEndsTheSearchWithoutAFinding) {
  std::vector<int> asked;
  const auto finding = LostGameReview::Bisect(10, [&](int index) {
    asked.push_back(index);
    return index == 9 ? Outcome::Cancelled : Outcome::Won;
  });
  EXPECT_FALSE(finding);
  EXPECT_EQ(asked, (std::vector<int>{0, 9}));
}

// A game of five moves: a draw, the drawn eight onto the nine, the nine's run onto the ten,
// turning up the five beneath it, and two more draws.
class LostGameReviewTest : public TableFixture {
 public:
  void SetUp() override {
    TableFixture::SetUp();
    // The winnable signal puts its questions through the same `solveForSignal`; left on, it would
    // mix its own positions into `asked`.
    GameSetting::Instance()->winnableSignal = 0;
    // `solve` is looked up at each call rather than copied here, so a test can replace it after
    // the set-up.
    control->solveForSignal = [this](const solver::Position& position, int, const solver::Limits& limits) {
      return solve(position, limits);
    };
    Deal({{MoveRule::anchorIndex, {{D, 5, false}, {S, 9}}},
          {MoveRule::anchorIndex + 1, {{H, 10}}},
          {MoveRule::deckIndex, {{H, 8}, {C, 2}, {D, 3}}}});
    played.push_back(GameControl::TablePosition());
    // Appends to both lists together, after the move has settled, so they stay in step with the
    // move count. The starting entries are pushed separately, which makes index 0 the untouched
    // deal.
    auto record = [&] {
      Settle();
      played.push_back(GameControl::TablePosition());
      scores.push_back(Stats::Instance()->score);
    };
    scores.push_back(Stats::Instance()->score);
    TapStock();
    record();
    Tap(Card(H, 8));
    record();
    Tap(Card(S, 9));
    record();
    TapStock();
    record();
    TapStock();
    record();
    ASSERT_EQ(MoveHistory::Instance()->Count(), 5);
    ASSERT_EQ(played[3].columns[1].faceUp.size(), 3u) << "the nine's run did not reach the ten";
  }
  // Which of the played positions `position` is; -1 for none.
  int IndexOf(const solver::Position& position) const {
    // A result of -1 in `asked` would mean the review asked about a table the player never had, so
    // comparing `asked` also checks the rebuilt positions.
    for (std::size_t i = 0; i < played.size(); ++i)
      if (SamePosition(played[i], position)) return static_cast<int>(i);
    return -1;
  }
  static bool SamePosition(const solver::Position& a, const solver::Position& b) {
    if (a.foundations != b.foundations || a.waste != b.waste || a.stock != b.stock) return false;
    for (int j = 0; j < 7; ++j)
      if (a.columns[j].faceDown != b.columns[j].faceDown || a.columns[j].faceUp != b.columns[j].faceUp) return false;
    return true;
  }
  UIMessageBoxNY& box() const { return *control->uiReview; }
  std::string BoxText() const { return box().uiText->text(); }
  // Opens the review and steps until the worker's finding is shown.
  void Review() {
    control->ShowLostGameReview();
    StepUntil([&] { return BoxText() != "Looking for the move that lost this game\u2026"; });
  }

  // The stand-in the game asks; by default the game is lost once the nine's run left its column.
  std::function<Outcome(const solver::Position&, const solver::Limits&)> solve =
      [this](const solver::Position& position, const solver::Limits&) {
        asked.push_back(IndexOf(position));
        // Column 1 holds only the ten until move 3 brings the nine and the eight, making three
        // cards. Positions 0 to 2 are therefore won and 3 to 5 lost.
        return position.columns[1].faceUp.size() == 1 ? Outcome::Won : Outcome::Lost;
      };
  std::vector<solver::Position> played;  // after 0, 1, … 5 moves
  std::vector<int> scores;               // likewise
  std::vector<int> asked;                // the played positions the stand-in was asked about
};

// Rebuilds the positions from the final table and the move list alone and compares them with the
// snapshots taken while playing. There is one more position than moves, because the start counts
// too.
TEST_F(LostGameReviewTest, TheHistoryUndoneGivesEveryPositionThePlayerSaw) {
  // Drawn through to the end and turned over, so the undo of every kind of move is checked.
  while (Pile(MoveRule::deckIndex).Count() > 0) {
    TapStock();
    Settle();
    played.push_back(GameControl::TablePosition());
  }
  TapStock();
  Settle();
  played.push_back(GameControl::TablePosition());
  ASSERT_GT(Pile(MoveRule::deckIndex).Count(), 0) << "the waste was not turned over";
  TapStock();
  Settle();
  played.push_back(GameControl::TablePosition());
  const std::vector<Move>& moves = MoveHistory::Instance()->Get();
  ASSERT_EQ(moves.size() + 1, played.size());
  const std::vector<solver::Position> positions = LostGameReview::HistoryPositions(GameControl::TablePosition(), moves);
  ASSERT_EQ(positions.size(), played.size());
  for (std::size_t i = 0; i < played.size(); ++i) EXPECT_TRUE(SamePosition(positions[i], played[i])) << "after move " << i;
}

// With six positions the search asks 0 (won), 5 (lost), 2 (won) and 3 (lost), so move 3 is named.
// Going back before it leaves two of the five moves, which takes three undos.
TEST_F(LostGameReviewTest, NamesTheLosingMoveAndGoesBackBeforeItByOrdinaryUndos) {
  Review();
  EXPECT_EQ(BoxText(), "After move 3, nine of spades onto ten of hearts, this game could not be won");
  EXPECT_EQ(asked, (std::vector<int>{0, 5, 2, 3}));
  ASSERT_TRUE(box().uiConfirm->object().activeInHierarchy());

  // Read before the tap, since going back raises the counter: the three undos add to it rather
  // than subtract the moves they take back.
  const int moves = Stats::Instance()->moves;
  TapCentreOf(box().uiConfirm->object());
  Settle();
  Step(30);
  EXPECT_FALSE(box().IsShowing());
  EXPECT_EQ(MoveHistory::Instance()->Count(), 2);
  EXPECT_TRUE(SamePosition(GameControl::TablePosition(), played[2])) << "not the table just before move 3";
  EXPECT_EQ(Stats::Instance()->moves, moves + 3) << "each move taken back counts as an undo does";
  EXPECT_EQ(Stats::Instance()->score, scores[2]);
  EXPECT_EQ(Names(MoveRule::anchorIndex), (std::vector<std::string>{"D5", "S9", "H8"}));
}

TEST_F(LostGameReviewTest, SaysSoWhenNoMoveLostTheGameOrTheSolverCouldNotTell) {
  struct Case {
    Outcome everywhere;
    const char* text;
  };
  for (const Case& c : {Case{Outcome::Lost, "This deal could not be won from the start"},
                        Case{Outcome::Won, "This game can still be won"},
                        Case{Outcome::Undecided, "Which move lost this game could not be decided"}}) {
    // One verdict for all positions settles the matter early: lost or undecided stops at position
    // 0, won needs the last position as well. No midpoint is reached, so no move can be named.
    solve = [&](const solver::Position&, const solver::Limits&) { return c.everywhere; };
    Review();
    EXPECT_EQ(BoxText(), c.text);
    EXPECT_FALSE(box().uiConfirm->object().activeSelf()) << c.text << ": there is no move to go back before";
    EXPECT_EQ(box().uiCancel->object().localPosition.x, 0) << "Close does not stand alone in the middle";
    TapCentreOf(box().uiCancel->object());
    Settle();
    Step(30);
    EXPECT_FALSE(box().IsShowing());
    EXPECT_EQ(MoveHistory::Instance()->Count(), 5) << "closing took moves back";
  }
}

// Holds the worker inside its first question while the player undoes a move, then lets the answer
// arrive after the box has closed.
TEST_F(LostGameReviewTest, AMoveWhileItThinksDropsTheReviewAndItsLateAnswer) {
  auto scripted = std::make_shared<ScriptedSolver>();
  scripted->honoursStop = false;  // answers late, after the table has moved on
  solve = [scripted](const solver::Position& position, const solver::Limits& limits) {
    return scripted->Solve(position, limits);
  };
  control->ShowLostGameReview();
  StepUntil([&] { return scripted->asked() == 1; });
  ASSERT_TRUE(box().IsShowing());
  backend.PressKey('z', true);  // undo by keyboard, past the box
  Step();
  ASSERT_EQ(MoveHistory::Instance()->Count(), 4);
  // The answer comes only once the review has seen the table move on: answered sooner, the
  // worker may ask on before the main loop's next frame cancels it.
  StepUntil([&] { return !box().IsShowing(); });
  ASSERT_FALSE(box().IsShowing()) << "the box stayed over a table it no longer describes";
  scripted->Answer(Outcome::Won);
  Step(60);
  EXPECT_FALSE(box().IsShowing()) << "the late answer brought the box back";
  EXPECT_EQ(scripted->asked(), 1) << "the dropped review went on asking";

  // Asked again, the review is of the table as it now stands.
  control->ShowLostGameReview();
  StepUntil([&] { return scripted->asked() == 2; });
  EXPECT_EQ(BoxText(), "Looking for the move that lost this game\u2026");
  scripted->Answer(Outcome::Won);
  StepUntil([&] { return scripted->asked() == 3; });
  // The dropped review left question 0 behind, so this one's start is question 1 and its end is
  // question 2. The end must be the table after four moves; a review still using the old history
  // would ask about the fifth.
  EXPECT_TRUE(SamePosition(scripted->question(2), GameControl::TablePosition()));
  scripted->Answer(Outcome::Won);
  StepUntil([&] { return BoxText() != "Looking for the move that lost this game\u2026"; });
  EXPECT_EQ(BoxText(), "This game can still be won");
}

}  // namespace
