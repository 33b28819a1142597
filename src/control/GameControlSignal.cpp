#include "control/GameControl.h"
#include "control/GameSetting.h"
#include "control/NoMoreMoves.h"
#include "control/WinnableSignal.h"
#include "table/CardBase.h"
#include "table/CardSlot.h"
#include "dialogs/UIConstantString.h"
#include "dialogs/UIMessageBoxNY.h"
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
  for (int i = 0; i < 4; ++i) position.foundations[i] = SolverCards(*piles[solver::kFirstFoundationPile + i]);
  position.waste = SolverCards(*piles[solver::kWastePile]);
  // The stock's first card is the next one turned, as the solver reads it.
  position.stock = SolverCards(*piles[solver::kStockPile]);
  for (int j = 0; j < 7; ++j) {
    solver::Column& column = position.columns[j];
    for (const CardBase* card : piles[solver::kFirstColumnPile + j]->cardStack)
      (card->flip ? column.faceUp : column.faceDown).push_back(SolverCard(*card));
  }
  return position;
}

WinnableSignal::State GameControl::WinnableState() const {
  return winnableSignal_ ? winnableSignal_->state() : WinnableSignal::State::off;
}

void GameControl::UpdateWinnableSignal() {
  const GameSetting& setting = *GameSetting::Instance();
  if (!setting.winnableSignal || isWin || gameInit || layingOutTable_) {
    if (winnableSignal_) winnableSignal_->Clear();
    askedAbout_.reset();
    return;
  }
  const SignalQuestion question{MoveHistory::Instance()->changes(), setting.cardMode};
  if (askedAbout_ == question) return;
  askedAbout_ = question;
  if (!winnableSignal_) winnableSignal_ = std::make_unique<WinnableSignal>(solveForSignal);
  winnableSignal_->Ask(TablePosition(), setting.cardMode);
}

void GameControl::CheckNoMoreMoves() {
  if (!uiNoMoreMoves || !Clickable() || gameInit || layingOutTable_) return;
  const int drawCount = GameSetting::Instance()->cardMode;
  const SignalQuestion table{MoveHistory::Instance()->changes(), drawCount};
  if (judgedStuck_ == table) return;
  judgedStuck_ = table;
  const solver::Position position = TablePosition();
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
