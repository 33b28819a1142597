/*
 * Translates the table into a solver position and uses it to tell whether the game can still be
 * won, whether the player is stuck, and which move lost the game. The winnable signal and the
 * lost-game review run on one shared SolverWorker, created on first use. The update and check
 * methods can be called repeatedly: the move history's change count marks the table each question
 * was about, so an unchanged table is not asked about twice and a review of an older table is
 * dropped. A review that names a losing move can end in undoing back to just before it.
 */
#include "control/GameControl.h"

#include <fmt/format.h>

#include "control/Announcer.h"
#include "control/GameSetting.h"
#include "control/NoMoreMoves.h"
#include "control/WinnableSignal.h"
#include "table/CardBase.h"
#include "table/CardSlot.h"
#include "dialogs/UIConstantString.h"
#include "dialogs/UIMessageBoxNY.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "services/OldUiUtils.h"
#include "table/MoveHistory.h"
#include "table/MoveRule.h"
#include "table/SolverSuit.h"

namespace {

solver::Card SolverCard(const CardBase& card) { return {ToSolverSuit(card.suit), card.rank}; }

std::vector<solver::Card> SolverCards(const CardSlot& pile) {
  std::vector<solver::Card> cards;
  for (const CardBase* card : pile.cardStack) cards.push_back(SolverCard(*card));
  return cards;
}

// The whole stock has been turned over since the last play: every card in it was tried.
bool StockCycledWithoutAPlay(const std::vector<Move>& moves) {
  // Read from the newest move back, skipping draws. Play, recycle, draw gives true; recycle, play,
  // draw gives false, because the play came after the recycle. A history of draws alone is also
  // false.
  for (auto move = moves.rbegin(); move != moves.rend(); ++move) {
    const bool recycle = move->from == solver::kWastePile && move->to == solver::kStockPile;
    const bool draw = move->from == solver::kStockPile && move->to == solver::kWastePile;
    if (recycle) return true;
    if (!draw) return false;
  }
  return false;
}

}  // namespace

solver::Position GameControl::TablePosition() {
  solver::Position position;
  const std::vector<CardSlot*>& piles = MoveRule::Instance()->allCardSlot;
  // Piles are found by the solver's own indexes, so allCardSlot must keep that order and have no
  // null among the piles read here.
  for (int i = 0; i < 4; ++i) position.foundations[i] = SolverCards(*piles[solver::kFirstFoundationPile + i]);
  position.waste = SolverCards(*piles[solver::kWastePile]);
  // The stock's first card is the next one turned, as the solver reads it.
  position.stock = SolverCards(*piles[solver::kStockPile]);
  for (int j = 0; j < 7; ++j) {
    solver::Column& column = position.columns[j];
    // flip is true for a face-up card. Both halves keep the order of the pile.
    for (const CardBase* card : piles[solver::kFirstColumnPile + j]->cardStack)
      (card->flip ? column.faceUp : column.faceDown).push_back(SolverCard(*card));
  }
  return position;
}

// Reads off until UpdateWinnableSignal has first had something to ask.
WinnableSignal::State GameControl::WinnableState() const {
  return winnableSignal_ ? winnableSignal_->state() : WinnableSignal::State::off;
}

SolverWorker& GameControl::Worker() {
  if (!solverWorker_) solverWorker_ = std::make_unique<SolverWorker>();
  return *solverWorker_;
}

void GameControl::UpdateWinnableSignal() {
  const GameSetting& setting = *GameSetting::Instance();
  if (!setting.winnableSignal || isWin || gameInit || layingOutTable_) {
    if (winnableSignal_) winnableSignal_->Clear();
    // Forgetting the question makes the same table be asked about again once the signal is
    // switched back on.
    askedAbout_.reset();
    return;
  }
  // The draw count is part of the question: changing cardMode changes what can be won although no
  // card has moved.
  const SignalQuestion question{MoveHistory::Instance()->changes(), setting.cardMode};
  if (askedAbout_ == question) return;
  askedAbout_ = question;
  if (!winnableSignal_) winnableSignal_ = std::make_unique<WinnableSignal>(Worker(), solveForSignal);
  winnableSignal_->Ask(TablePosition(), setting.cardMode);
}

void GameControl::CheckNoMoreMoves() {
  if (!uiNoMoreMoves || !Clickable() || gameInit || layingOutTable_) return;
  const int drawCount = GameSetting::Instance()->cardMode;
  const SignalQuestion table{MoveHistory::Instance()->changes(), drawCount};
  if (judgedStuck_ == table) return;
  // Noted before the tests below, so each table is judged once whatever the outcome and the box
  // does not come up again for it.
  judgedStuck_ = table;
  const solver::Position position = TablePosition();
  // With an empty stock and at most one waste card, turning the stock over shows nothing new. With
  // two or more waste cards, the history must first show a full cycle without a play.
  const bool nothingToTurn = position.stock.empty() && position.waste.size() <= 1;
  if (!nothingToTurn && !StockCycledWithoutAPlay(MoveHistory::Instance()->Get())) return;
  if (!NoMoreMoves(position, drawCount)) return;
  uiNoMoreMoves->Show(true, OldUi::Utils::GetLocalizationValue(UIConstantString::NO_MORE_MOVES), [this](bool newGame) {
    if (newGame)
      StartNewGame();
    else
      RestartGame();
  });
}

void GameControl::ShowLostGameReview() {
  if (!uiReview || gameInit || layingOutTable_) return;
  const std::vector<Move> moves = MoveHistory::Instance()->Get();
  std::vector<solver::Position> positions = LostGameReview::HistoryPositions(TablePosition(), moves);
  if (!lostGameReview_) lostGameReview_ = std::make_unique<LostGameReview>(Worker(), solveForSignal);
  // UpdateLostGameReview compares this with the current count to notice that the table has changed
  // under the open box.
  reviewedChanges_ = MoveHistory::Instance()->changes();
  uiReview->Show(true, OldUi::Utils::GetLocalizationValue("Looking for the move that lost this game…"),
                 [this](bool goBack) {
                   if (lostGameReview_) lostGameReview_->Cancel();
                   if (goBack && reviewFinding_) GoBackBefore(reviewFinding_->move);
                 });
  // A finding from an earlier review must not stay behind, or going back would undo to the wrong
  // move. The button stays hidden until a new finding earns it.
  reviewFinding_.reset();
  OfferGoBack(false);
  // The lambda keeps its own copies of the moves and positions, because the finding's move number
  // refers to these lists and not to a later history.
  lostGameReview_->Start(positions, GameSetting::Instance()->cardMode,
                         [this, moves, positions](const LostGameReview::Finding& finding) {
                           ShowReviewFinding(finding, moves, positions);
                         });
}

void GameControl::ShowReviewFinding(const LostGameReview::Finding& finding, const std::vector<Move>& moves,
                                    const std::vector<solver::Position>& positions) {
  using Verdict = LostGameReview::Verdict;
  auto text = [](const char* key) { return OldUi::Utils::GetLocalizationValue(key); };
  std::string said;
  switch (finding.verdict) {
    case Verdict::lostAfter: {
      // Moves are numbered from 1: finding 12 reads moves[11], and positions[11] is the table just
      // before that move.
      const Move& move = moves[finding.move - 1];
      const LostGameReview::MovedCards cards = LostGameReview::CardsOf(positions[finding.move - 1], move);
      auto name = [](const std::optional<solver::Card>& card) {
        return card ? Announcer::CardName(ToTableSuit(card->suit), card->rank) : std::string();
      };
      said = fmt::format(fmt::runtime(text("After move {0}, {1}, this game could not be won")), finding.move,
                         Announcer::DescribeMove(move, name(cards.moved), name(cards.onto)));
      // Only this verdict stores a finding, since no other names a move to go back before.
      reviewFinding_ = finding;
      break;
    }
    case Verdict::neverWinnable:
      // A restored game's history starts where it was left: the deal itself may have been winnable.
      said = text(historyFromDeal_ ? "This deal could not be won from the start"
                                   : "The move that lost this game came before it was resumed");
      break;
    case Verdict::stillWinnable: said = text("This game can still be won"); break;
    case Verdict::undecided: said = text("Which move lost this game could not be decided"); break;
  }
  if (uiReview->uiText) uiReview->uiText->SetText(said);
  OfferGoBack(finding.verdict == Verdict::lostAfter);
}

void GameControl::OfferGoBack(bool offer) {
  if (!uiReview->uiConfirm || !uiReview->uiCancel) return;
  // Without a move to go back before, Close stands alone in the middle.
  engine::Object& goBack = uiReview->uiConfirm->object();
  goBack.SetActive(offer);
  // Close mirrors the other button: with that one at x = -120, Close goes to 120.
  uiReview->uiCancel->object().localPosition.x = offer ? -goBack.localPosition.x : 0;
}

void GameControl::UpdateLostGameReview() {
  if (!lostGameReview_ || !uiReview) return;
  const bool open = uiReview->IsShowing();
  // With the box open, only a changed table ends the review. With it closed, there is something to
  // end only while the search is running or a finding is left.
  if (open ? MoveHistory::Instance()->changes() == reviewedChanges_ : !lostGameReview_->thinking() && !reviewFinding_)
    return;
  // A finding about another table would name the wrong move: the box goes with it.
  lostGameReview_->Cancel();
  reviewFinding_.reset();
  if (open) uiReview->Show(false, "", nullptr);
}

void GameControl::GoBackBefore(int move) {
  // With 20 moves made and move 12 at fault, 20 - 11 = 9 undos leave 11 moves, the table before
  // move 12. The count bounds the loop if an undo does nothing, and the second test stops it early
  // if one undo takes back several moves.
  const int undos = MoveHistory::Instance()->Count() - (move - 1);
  for (int i = 0; i < undos && MoveHistory::Instance()->Count() >= move; ++i) UndoMove();
}
