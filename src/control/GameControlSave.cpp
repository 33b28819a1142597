// GameControl: the saved game — written whole when the application is paused or left, read back
// when the game scene starts, cleared by a restart and a win.
#include <optional>
#include <string>
#include <vector>

#include "control/GameControl.h"
#include "control/GameSaveData.h"
#include "control/GameSetting.h"
#include "engine/core/Log.h"
#include "engine/data/Json.h"
#include "engine/data/PrefsStore.h"
#include "records/Stats.h"
#include "table/CardAnchor.h"
#include "table/CardBase.h"
#include "table/CardData.h"
#include "table/CardDeck.h"
#include "table/CardDraw.h"
#include "table/CardSite.h"
#include "table/DealNumber.h"
#include "table/MoveHistory.h"
#include "table/MoveRule.h"

namespace {
// A pile's key is this prefix plus its type. Changing any of these strings would make LoadGame
// find nothing under the new key and treat a stored game as absent.
constexpr const char* kSavePrefix = "SaveHistory_";
constexpr const char* kGameTypeKey = "SaveHistory_GameType";
constexpr const char* kDateTimeKey = "SaveHistory_DateTime";
constexpr const char* kMoveHistoryKey = "MoveHistory";
// Beside the keys above, which stay as they were: empty for a game without a number.
constexpr const char* kDealNumberKey = "SaveHistory_DealNumber";
// "1" for a game that relax mode leaves unrecorded, else empty.
constexpr const char* kUnrecordedKey = "SaveHistory_Unrecorded";

// The prefix keeps the saved game apart from the first position of the deal, which
// StoreFirstPosition stores under the bare pile type for Restart.
std::string SaveKey(const CardSlot& pile) { return kSavePrefix + pile.type; }

// A saved free game's number; none when absent (a game saved before deals had numbers) and,
// with a warning, when unreadable: the game itself restores either way.
std::optional<int> ReadDealNumber(const std::string& text, GameControl::GameType type) {
  if (text.empty()) return std::nullopt;
  const DealNumber::Parsed parsed = DealNumber::Parse(text);
  // A readable number still counts only for a free game; beside a daily game it is dropped with
  // the warning below.
  if (parsed.reading == DealNumber::Reading::ok && type == GameControl::GameType::normal) return parsed.number;
  engine::LogWarning(std::string("GameControl: the saved game's deal number \"") + text +
                     "\" is not the number of a free deal; the game is restored without one");
  return std::nullopt;
}
}  // namespace

void GameControl::OnApplicationPause(bool paused) {
  engine::Log("AdSdk OnApplicationPause");
  if (paused) SaveGameState();
  else showRateFinish = false;
}

// The Stats are paused in every case, even when nothing is written.
void GameControl::SaveGameState() {
  Stats::Instance()->Pause();
  // Halfway through a deal or restore the piles do not hold all the cards, and LoadGame would
  // refuse such a save, so the older one is kept.
  if (layingOutTable_) {
    engine::Log("GameControl: the table is still being laid out; the saved game stays as it was");
    return;
  }
  // gameInit holds until a game is dealt or restored, and a won game has nothing to resume; saving
  // in either state would overwrite the stored game with a table not worth returning to.
  if (!gameInit && !isWin) SaveHistory();
}

// Every text LoadGame requires must be written non-empty here, because one empty value there means
// no saved game. Only the deal number and the unrecorded mark may be empty.
void GameControl::SaveHistory() {
  GameSaveData& store = *GameSaveData::Instance();
  // One transaction: a save interrupted part-way must not leave piles of two games side by side.
  engine::PrefsStore::Transaction transaction(engine::PrefsStore::Current());
  store.Save(Stats::saveDataName, Stats::Instance()->ToJsonString());
  engine::Log(std::string("Stats.Instance.saveDataName = ") + Stats::saveDataName +
              ", jStats = " + store.Load(Stats::saveDataName));
  auto savePile = [&store](const CardSlot& pile, const char* label) {
    const std::string key = SaveKey(pile);
    const std::string value = pile.ToJsonString();
    store.Save(key, value);
    engine::Log("SaveHistory saveKey = " + key + label + value);
  };
  for (const CardAnchor* column : cardAnchorList) savePile(*column, ", strAnchorHisotry = ");
  for (const CardSite* site : cardSiteList) savePile(*site, ", strSiteHisotry = ");
  savePile(*cardDraw, ", strDrawHisotry = ");
  savePile(*cardDeck, ", anchorDeckHisotry = ");
  auto saveValue = [&store](const std::string& key, const std::string& value) {
    store.Save(key, value);
    engine::Log("SaveHistory saveKey = " + key + ", value = " + value);
  };
  saveValue(kGameTypeKey, std::to_string(static_cast<int>(gameType)));
  // LoadGame reads this back with ParseMdy, so the two formats have to stay the same.
  saveValue(kDateTimeKey, gameDateTime.ToMdy());
  saveValue(kDealNumberKey, dealNumber ? std::to_string(*dealNumber) : "");
  saveValue(kUnrecordedKey, recordGame ? "" : "1");
  if (!transaction.Commit())
    engine::LogError("GameControl: the game could not be saved; the store keeps what it held before this save");
}

// One JSON object holding the flags, the Stats and each pile under its type. It only reads the
// table and stores nothing.
std::string GameControl::TableStateJson() const {
  engine::Json state;
  state["isWin"] = isWin;
  state["autoPlaying"] = autoPlaying;
  state["gameInit"] = gameInit;
  state["gameType"] = static_cast<int>(gameType);
  state["cardMode"] = GameSetting::Instance()->cardMode;
  // The last argument turns off exceptions: text that does not parse gives a discarded value
  // instead of a throw.
  state["Stats"] = engine::Json::parse(Stats::Instance()->ToJsonString(), nullptr, false);
  for (const CardSlot* pile : MoveRule::Instance()->allCardSlot)
    if (pile) state[pile->type] = engine::Json::parse(pile->ToJsonString(), nullptr, false);
  return state.dump();
}

// Clears by storing empty texts, which LoadGame reads as no saved game. The first position under
// the bare pile types is left alone, so a game can still be restarted after this.
void GameControl::SetEmptyHistory() {
  GameSaveData& store = *GameSaveData::Instance();
  engine::PrefsStore::Transaction transaction(engine::PrefsStore::Current());
  for (const CardAnchor* column : cardAnchorList) store.Save(SaveKey(*column), "");
  for (const CardSite* site : cardSiteList) store.Save(SaveKey(*site), "");
  store.Save(SaveKey(*cardDraw), "");
  store.Save(SaveKey(*cardDeck), "");
  store.Save(kGameTypeKey, "");
  store.Save(kDateTimeKey, "");
  store.Save(kDealNumberKey, "");
  store.Save(kUnrecordedKey, "");
  store.Save(kMoveHistoryKey, "");
  store.Save(Stats::saveDataName, "");
  if (!transaction.Commit())
    engine::LogError("GameControl: the saved game could not be cleared; the next start may restore it");
}

// Returns true once a restore has been started, not when the cards are in place; DoLoadGame2 fills
// the table afterwards. All required texts are checked before any member changes, so a false
// return leaves the table as it was.
bool GameControl::LoadGame() {
  engine::Log("LoadGameLoadGameLoadGame");
  GameSaveData& store = *GameSaveData::Instance();
  bool complete = true;
  // Read in the stored order, each logged; the first empty one means there is no saved game.
  auto read = [&](const std::string& key, const char* label) {
    // After the first empty text the remaining reads are skipped and return empty strings, which
    // are not used because of the return below.
    if (!complete) return std::string();
    std::string value = store.Load(key);
    engine::Log(label + value);
    complete = !value.empty();
    return value;
  };
  std::string jStats = read(Stats::saveDataName, "jStats = ");
  std::string jDeck = read(SaveKey(*cardDeck), "deckJHistory = ");
  std::string jDraw = read(SaveKey(*cardDraw), "drawJHistory = ");
  std::vector<std::string> jAnchor, jSite;
  for (const CardAnchor* column : cardAnchorList) jAnchor.push_back(read(SaveKey(*column), "anchorsJHistory = "));
  for (const CardSite* site : cardSiteList) jSite.push_back(read(SaveKey(*site), "sitesJHistory = "));
  const std::string jType = read(kGameTypeKey, "SaveHistory_GameType = ");
  const std::string jDate = read(kDateTimeKey, "SaveHistory_DateTime = ");
  if (!complete) return false;

  std::vector<CardSlotData> piles;
  // Holds pointers to the texts, not copies. jSite and jAnchor are complete by now, since a later
  // push_back could move their strings, and nothing may be moved out of them until the last
  // possible refuse.
  std::vector<std::pair<std::string, const std::string*>> pileTexts{{SaveKey(*cardDeck), &jDeck},
                                                                    {SaveKey(*cardDraw), &jDraw}};
  for (size_t i = 0; i < cardSiteList.size(); ++i) pileTexts.emplace_back(SaveKey(*cardSiteList[i]), &jSite[i]);
  for (size_t i = 0; i < cardAnchorList.size(); ++i) pileTexts.emplace_back(SaveKey(*cardAnchorList[i]), &jAnchor[i]);
  // A refused game is cleared, but never without a copy of every text it was made of.
  auto refuse = [&](const std::string& why) {
    engine::Json copy = engine::Json::object();
    copy[Stats::saveDataName] = jStats;
    for (const auto& [key, text] : pileTexts) copy[key] = *text;
    copy[kGameTypeKey] = jType;
    copy[kDateTimeKey] = jDate;
    const std::string kept = store.KeepCopy("SaveHistory", engine::ToJsonText(copy));
    // The copy comes before the clearing. If it cannot be kept, the stored game is the only one
    // left, so it stays and will be examined again at the next load.
    if (kept.empty()) {
      engine::LogWarning("GameControl: the saved game is not restored, " + why +
                         "; no copy of it could be kept, so it stays stored and the table waits for a new game");
      return false;
    }
    engine::LogWarning("GameControl: the saved game is not restored, " + why + "; it is kept as '" + kept +
                       "', cleared, and the table waits for a new game");
    SetEmptyHistory();
    return false;
  };
  for (const auto& [key, text] : pileTexts) {
    auto pile = engine::FromJsonText<CardSlotData>(*text);
    if (!pile) return refuse("the pile record under " + key + " does not parse");
    piles.push_back(std::move(*pile));
  }
  // Each pile may parse on its own while the set is still wrong, for instance when a card is
  // missing or appears twice, so the piles are also judged together.
  if (auto fault = WholeDeckFault(piles)) return refuse("its piles do not hold the whole deck (" + *fault + ")");
  if (!engine::FromJsonText<StatsData>(jStats)) return refuse("the record under Stats does not parse");
  // The exact text is compared, so the cast below can only meet 0 or 1.
  if (jType != "0" && jType != "1") return refuse("the game type \"" + jType + "\" is neither 0 nor 1");
  const auto date = engine::Date::ParseMdy(jDate);
  if (!date) return refuse("the date \"" + jDate + "\" is not a real date in the form MM/dd/yyyy");

  gameType = static_cast<GameType>(jType == "1");
  gameDateTime = *date;
  // Needs gameType from above, since only a free game keeps its number. A bad number costs only
  // the number, not the restore.
  dealNumber = ReadDealNumber(store.Load(kDealNumberKey), gameType);
  // Relax mode on either side keeps the game unrecorded: one saved as unrecorded stays so after
  // relax is switched off, and a recorded one stops counting if relax is on now.
  recordGame = store.Load(kUnrecordedKey) != "1" && GameSetting::Instance()->relax != 1;
  gameInit = false;
  if (showGameButtonFlashing) showGameButtonFlashing(false);
  // The routine outlives this call, so it takes the texts by value. The pointers in pileTexts must
  // not be used after these moves.
  StartRoutine(DoLoadGame2(std::move(jStats), std::move(jDeck), std::move(jDraw), std::move(jSite), std::move(jAnchor)));
  return true;
}

engine::Routine GameControl::DoLoadGame2(std::string jStats, std::string jDeck, std::string jDraw,
                                         std::vector<std::string> jSite, std::vector<std::string> jAnchor) {
  // Until this is lowered at the end, SaveGameState writes nothing, the solver questions are
  // skipped and a new deal or restart is turned away.
  layingOutTable_ = true;
  isWin = false;
  autoPlaying = false;
  movingList.clear();
  MoveHistory::Instance()->Clear();
  // The piles are emptied before the cards are reset, so no pile still lists a card that is about
  // to be handed to another.
  ClearPiles();
  ResetCardsState();
  co_await engine::NextFrame{};

  // All piles draw on the same deck. The whole-deck check in LoadGame is what ensures that no card
  // is claimed by two piles or left without one.
  cardDeck->FromJsonString(jDeck, deck);
  cardDraw->FromJsonString(jDraw, deck);
  for (size_t i = 0; i < cardSiteList.size(); ++i) cardSiteList[i]->FromJsonString(jSite[i], deck);
  for (size_t i = 0; i < cardAnchorList.size(); ++i) cardAnchorList[i]->FromJsonString(jAnchor[i], deck);
  LayOutPiles();  // before the cards show, so that no frame draws them stacked in the middle
  ShowCards(true);
  Stats& stats = *Stats::Instance();
  // The saved values are read onto a fresh record, so nothing of the previous game's Stats remains
  // beneath them.
  stats.Reset();
  stats.FromJsonString(jStats);
  // The move history was emptied above, so it reaches back to the deal only if no move had been
  // made: 0 saved moves gives true, 12 gives false. ShowReviewFinding words its verdict by this.
  historyFromDeal_ = stats.moves == 0;
  layingOutTable_ = false;
}
