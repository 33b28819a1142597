// GameControl: the three ways a game begins (a free deal, a daily deal, a restart) and the
// card resets they share.
#include "control/GameControl.h"
#include "control/GameSaveData.h"
#include "control/GameSetting.h"
#include "control/TableFocus.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Tween.h"
#include "engine/data/PrefsStore.h"
#include "records/Stats.h"
#include "records/TotalStats.h"
#include "services/VanteloUtils.h"
#include "table/CardAnchor.h"
#include "table/CardBase.h"
#include "table/CardData.h"
#include "table/CardDebug.h"
#include "table/CardDeck.h"
#include "table/CardDraw.h"
#include "table/CardSite.h"
#include "table/DealCardsAni.h"
#include "table/DealNumber.h"
#include "table/MoveHistory.h"
#include "table/MoveRule.h"
#include "table/SolvableData.h"

namespace {
constexpr float kDealDuration = 0.1f;
constexpr float kPlayDuration = 0.2f;
constexpr double kAfterDealSeconds = 0.5;

// The last game's cards glide onto the stock face down, so the table clears the way a player
// sees a dealer gather the cards; a card that lay on no pile is put there at once.
void GatherOnStock(const std::vector<CardBase*>& cards, engine::Vec3 stock) {
  for (CardBase* card : cards) {
    if (card->tweenPosition) card->tweenPosition->duration = kPlayDuration;
    card->Flip(false, false);
    card->SetIdle();
    card->clickable = false;
    if (card->slot) card->MoveTo(stock, 1);
    else card->SetPosition(stock);
    card->slot = nullptr;
  }
}

bool AllOnStock(const std::vector<CardBase*>& cards, engine::Vec3 stock) {
  for (const CardBase* card : cards)
    if ((card->GetPosition() - stock).SqrMagnitude() >= 1e-10f) return false;
  return true;
}
}  // namespace

bool GameControl::WantsSolvableDeal(int gamePlayed, int gameWon, const std::function<int()>& drawDigit) {
  // With no game played the ratio is undefined and does not count as poor.
  const bool poorRatio = gamePlayed > 0 && static_cast<float>(gameWon) / static_cast<float>(gamePlayed) < 0.7f;
  return poorRatio || gameWon <= 5 || drawDigit() >= 5;
}

void GameControl::StartNewGame() {
  if (CardDebug* debug = CardDebug::Instance(); debug && debug->isDebugOn) {
    StartFreeGame(debug->GetDebugCards(), std::nullopt);
    return;
  }
  const TotalStats::Stats total = TotalStats::Instance()->GetTotalStats();
  const bool solvable =
      WantsSolvableDeal(total.gamePlayed, total.gameWon, [] { return Vantelo::Utils::GetRandomInt(10); });
  StartNumberedGame(DealNumber::Pick(solvable));
}

void GameControl::StartNumberedGame(int number) {
  if (number < DealNumber::kFirst || number > DealNumber::kLast) {
    engine::LogWarning("GameControl: there is no deal number " + std::to_string(number) + "; no game is dealt");
    return;
  }
  StartFreeGame(DealNumber::Round(number), number);
}

void GameControl::StartFreeGame(std::optional<CardSolvableRound> round, std::optional<int> number) {
  EndAutoPlayAndHint();
  if (layingOutTable_) return;
  ShowCards(true);
  gameType = GameType::normal;
  gameDateTime = engine::Clock::LocalToday();
  dealNumber = number;
  if (showGameButtonFlashing) showGameButtonFlashing(false);
  StartRoutine(DoStartNewGame2(std::move(round)));
}

void GameControl::StartDailyGame(engine::Date dt) {
  EndAutoPlayAndHint();
  if (layingOutTable_) return;
  ShowCards(true);
  gameType = GameType::daily;
  gameDateTime = dt;
  dealNumber = std::nullopt;
  engine::Log("dt.DayOfYear = " + std::to_string(dt.DayOfYear()));
  std::optional<CardSolvableRound> round = SolvableData::Instance()->GetDailyRound(dt.DayOfYear());
  if (showGameButtonFlashing) showGameButtonFlashing(false);
  StartRoutine(DoStartNewGame2(std::move(round)));
}

engine::Routine GameControl::DoStartNewGame2(std::optional<CardSolvableRound> round) {
  if (!dealCardAni) {
    engine::LogError("GameControl: the scene has no deal animation; no game is dealt");
    co_return;
  }
  layingOutTable_ = true;
  Stats& stats = *Stats::Instance();
  stats.Pause();
  if (!gameInit && !isWin && recordGame)
    TotalStats::Instance()->SetGameStats(GameSetting::Instance()->cardMode, false, 0, 0, 0);
  recordGame = GameSetting::Instance()->relax != 1;
  gameInit = false;
  isWin = false;
  autoPlaying = true;

  stats.Reset();
  ClearPiles();
  movingList.clear();
  GatherOnStock(deck, cardDeck->GetPosition());
  std::vector<CardBase*> cards = deck;

  // A numbered deal shuffles from its own sequence, so the number alone names the deal.
  std::optional<solver::Random> sequence;
  if (dealNumber) sequence = DealNumber::Sequence(*dealNumber);
  for (;;) {
    // The trial layout is never drawn: a refresh still pending from before the deal (a restore
    // lays out at once and leaves one) would snap its cards into the columns mid-gather.
    for (CardAnchor* column : cardAnchorList) {
      column->Clear();
      column->needRefresh = false;
    }
    if (sequence) sequence->Shuffle(cards);
    else Vantelo::Utils::Shuffle(cards);
    size_t next = 0;
    for (size_t i = 0; i < cardAnchorList.size(); ++i) {
      const size_t count = i + 1;
      cardAnchorList[i]->AddCards({cards.begin() + next, cards.begin() + next + count});
      next += count;
    }
    const std::vector<CardBase*> trialStock(cards.begin() + next, cards.end());
    const bool accepted = CheckAble2Win(trialStock, cardAnchorList);
    // No frame may find a trial layout on the columns: a column that a move left to be laid out
    // would snap its trial cards there and stop their glide to the stock, and the wait below
    // would never end.
    for (CardAnchor* column : cardAnchorList) column->Clear();
    if (accepted) break;
    co_await engine::NextFrame{};
  }

  while (!AllOnStock(deck, cardDeck->GetPosition())) co_await engine::NextFrame{};
  ResetCardDuration(kDealDuration);
  dealCardAni->StartDeal(std::move(cards), cardDeck, cardAnchorList, std::move(round));
  while (!dealCardAni->finish) co_await engine::NextFrame{};

  ResetCardDuration(kPlayDuration);
  for (CardAnchor* column : cardAnchorList) column->SetRefresh();
  cardDeck->SetRefresh();
  GameSaveData::Instance()->Save(Stats::saveDataName, "");
  MoveHistory::Instance()->Clear();
  historyFromDeal_ = true;
  StoreFirstPosition();
  autoPlaying = false;
  layingOutTable_ = false;
  co_await engine::Seconds{kAfterDealSeconds};
}

bool GameControl::CheckAble2Win(const std::vector<CardBase*>& deck, const std::vector<CardAnchor*>& anchorList) {
  int aces = 0;
  for (const CardAnchor* column : anchorList)
    if (const CardBase* top = column->GetTopCard(); top && top->rank == 1) ++aces;
  for (const CardBase* card : deck)
    if (card->rank == 1) ++aces;

  int tableauMoves = 0;
  for (const CardAnchor* from : anchorList) {
    const CardBase* top = from->GetTopCard();
    if (!top) continue;
    for (const CardAnchor* to : anchorList)
      if (to != from && to->CanDropCard(*top)) ++tableauMoves;
  }

  int stockMoves = 0;
  for (const CardBase* card : deck)
    for (const CardAnchor* column : anchorList)
      if (column->CanDropCard(*card)) ++stockMoves;

  return (aces > 0) + (tableauMoves >= 2) + (stockMoves > 5) >= 2;
}

void GameControl::StoreFirstPosition() {
  GameSaveData& store = *GameSaveData::Instance();
  // One transaction, so a crash can never leave a stock of one deal beside columns of another.
  engine::PrefsStore::Transaction transaction(engine::PrefsStore::Current());
  store.Save(cardDeck->type, cardDeck->ToJsonString());
  for (const CardAnchor* column : cardAnchorList) store.Save(column->type, column->ToJsonString());
  firstPositionStored_ = transaction.Commit();
  if (!firstPositionStored_)
    engine::LogError("GameControl: the first position of this deal could not be stored; Restart is off until the "
                     "next deal");
}

std::optional<std::vector<std::string>> GameControl::ReadFirstPosition() {
  auto refuse = [](const std::string& why) -> std::optional<std::vector<std::string>> {
    engine::LogWarning("GameControl: Restart refused, " + why + "; the game on the table stays as it is");
    return std::nullopt;
  };
  GameSaveData& store = *GameSaveData::Instance();
  std::vector<std::string> keys{cardDeck->type};
  for (const CardAnchor* column : cardAnchorList) keys.push_back(column->type);

  std::vector<std::string> records;
  std::vector<CardSlotData> piles;
  for (const std::string& key : keys) {
    std::string text = store.Load(key);
    if (text.empty()) return refuse("nothing is stored under " + key);
    auto record = engine::FromJsonText<CardSlotData>(text);
    if (!record) return refuse("the record under " + key + " does not parse");
    piles.push_back(std::move(*record));
    records.push_back(std::move(text));
  }
  if (auto fault = WholeDeckFault(piles)) return refuse("the stored first position is not the whole deck: " + *fault);
  return records;
}

void GameControl::RestartGame() {
  EndAutoPlayAndHint();
  if (layingOutTable_) return;
  if (!firstPositionStored_) {
    engine::LogWarning("GameControl: Restart refused, the first position of this deal was not stored; the game on "
                       "the table stays as it is");
    return;
  }
  auto firstPosition = ReadFirstPosition();
  if (!firstPosition) return;
  StartRoutine(DoRestartGame(std::move(*firstPosition)));
}

void GameControl::LayOutPiles() {
  for (CardSlot* pile : MoveRule::Instance()->allCardSlot)
    if (pile) pile->Refresh();
}

void GameControl::ClearPiles() {
  // A glide still under way would wait for ever for a card the new layout puts elsewhere.
  for (CardSlot* pile : MoveRule::Instance()->allCardSlot)
    if (pile) {
      pile->Clear();
      if (pile->moveCtrl) pile->moveCtrl->Clear();
    }
}

engine::Routine GameControl::DoRestartGame(std::vector<std::string> firstPosition) {
  layingOutTable_ = true;
  MoveHistory::Instance()->Clear();
  historyFromDeal_ = true;
  ClearPiles();
  ResetCardsState();
  cardDeck->FromJsonString(firstPosition[0], deck);
  for (size_t i = 0; i < cardAnchorList.size(); ++i) cardAnchorList[i]->FromJsonString(firstPosition[i + 1], deck);
  // Laid out before this frame is drawn: the reset left every card in the middle of the table.
  LayOutPiles();
  co_await engine::NextFrame{};

  Stats::Instance()->Reset();
  SetEmptyHistory();
  autoPlaying = false;
  for (CardAnchor* column : cardAnchorList) column->SetRefresh();
  for (CardSite* site : cardSiteList) site->SetRefresh();
  cardDraw->SetRefresh();
  cardDeck->SetRefresh();
  layingOutTable_ = false;
}

void GameControl::ResetCardsState() {
  if (auto* focus = object().GetComponent<TableFocus>()) focus->Forget();
  for (CardBase* card : deck) {
    if (card->tweenPosition) card->tweenPosition->duration = kPlayDuration;
    card->SetPosition({});
    card->Flip(false, false);
    card->slot = nullptr;
    card->SetIdle();
    card->clickable = false;
  }
}

void GameControl::ResetCardDuration(float duration) {
  for (CardBase* card : deck)
    if (card->tweenPosition) card->tweenPosition->duration = duration;
}
