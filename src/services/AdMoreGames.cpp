/*
 * Keeps the list of promoted apps, with its installed and rewarded marks, in step with a built-in
 * catalogue and the device. InitData fills the catalogue, loads the stored list and refreshes it;
 * the refresh runs again when the game resumes. `storedText_` remembers the text last loaded or
 * saved, so a refresh writes only when something changed.
 */
#include "services/AdMoreGames.h"

#include <algorithm>
#include <iterator>

#include "control/GameSaveData.h"
#include "engine/core/Log.h"
#include "platform/AppInfo.h"
#include "services/VanteloUtils.h"

namespace {

bool Listed(const std::vector<AdGame>& games, std::string_view appId) {
  return std::any_of(games.begin(), games.end(), [&](const AdGame& game) { return game.mAppId == appId; });
}

}  // namespace

// No value means the text is not a JSON array at all, while a list with `skipped` above 0 means
// only some entries were dropped. "[]" is a valid, empty list.
std::optional<AdMoreGames::StoredList> AdMoreGames::ParseStoredList(std::string_view text) {
  std::optional<engine::Json> json = engine::ParseJson(text);
  if (!json || !json->is_array()) return std::nullopt;
  StoredList list;
  for (const engine::Json& entry : *json) {
    AdGame game;
    // An entry without its app or its name is no entry; a repeat would show the app twice.
    if (!engine::ReadJsonValue(entry, game) || game.mAppId.empty() || game.mAppName.empty() ||
        Listed(list.games, game.mAppId)) {
      ++list.skipped;
      continue;
    }
    list.games.push_back(std::move(game));
  }
  return list;
}

void AdMoreGames::InitData() {
  // The three tables run in parallel: index i names, describes and identifies the same app, so an
  // app must be added or moved in all of them. Index 0 is the running game itself.
  mAdGameAppNames = {platform::AppInfo::Get().productName, "Lanternfield Tiles", "Ninefold Sudoku", "Silkweb Spider", "Glimmerdeep Gems"};
  mAdGameAppDescs = {"Classic patience under landscape skies", "Match tile pairs and clear the terrace",
                     "Fill the grid, one digit at a time", "Build suit runs in a two-deck card game",
                     "Swap gems and set off glittering chains"};
  mAdGameAppIds = {platform::AppInfo::Get().packageId, "net.tolvaren.tiles", "net.tolvaren.sudoku",
                   "net.tolvaren.spider", "net.tolvaren.gems"};
  // Loading must come first, since the refresh builds on the stored marks and compares its result
  // with the stored text.
  mAdGames = LoadStored();
  UpdateAdGames();
}

std::vector<AdGame> AdMoreGames::LoadStored() {
  GameSaveData* store = GameSaveData::Instance();
  if (!store) return {};
  const std::string text = store->Load(mAdGamesKey);
  storedText_ = text;
  if (text.empty()) return {};
  std::optional<StoredList> list = ParseStoredList(text);
  if (!list) {
    // If KeepUnreadable returns nothing, saving is blocked so that the unreadable text is not
    // overwritten. Otherwise the remembered text is cleared, so the refreshed list differs from it
    // and is saved.
    if (store->KeepUnreadable(mAdGamesKey, text).empty()) keepsUnreadable_ = true;
    else storedText_.clear();
    return {};
  }
  if (list->skipped > 0)
    engine::LogWarning("AdMoreGames: " + std::to_string(list->skipped) + " unreadable entries of \"" + mAdGamesKey +
                       "\" skipped");
  return std::move(list->games);
}

bool AdMoreGames::InCatalogue(std::string_view appId) const {
  return std::find(mAdGameAppIds.begin(), mAdGameAppIds.end(), appId) != mAdGameAppIds.end();
}

void AdMoreGames::UpdateAdGames() {
  Vantelo::Utils::GetAllInstalledApps();
  // Apps that left the catalogue are dropped first, then missing ones are appended with both marks
  // off. A stored list of one catalogue app and one retired app keeps the first with its marks,
  // loses the second and gains the rest of the catalogue.
  std::erase_if(mAdGames, [this](const AdGame& game) { return !InCatalogue(game.mAppId); });
  for (size_t i = 0; i < kCatalogueSize; ++i) {
    // An app already listed keeps its stored name and description, even where the tables now
    // differ.
    if (Listed(mAdGames, mAdGameAppIds[i])) continue;
    mAdGames.push_back({.mAppName = mAdGameAppNames[i], .mAppDesc = mAdGameAppDescs[i], .mAppId = mAdGameAppIds[i]});
  }
  for (AdGame& game : mAdGames) {
    game.mInstalled = Vantelo::Utils::IsAppInstalled(game.mAppId);
    // Removing an app also forgets its reward, so installing it again starts unrewarded.
    if (!game.mInstalled) game.mRewarded = false;
  }
  // Comparing the text avoids a write on each resume when nothing has changed.
  if (engine::ToJsonText(mAdGames) != storedText_) SaveData();
}

std::vector<AdGame> AdMoreGames::GetNotInstalledAdGames() const {
  std::vector<AdGame> games;
  std::copy_if(mAdGames.begin(), mAdGames.end(), std::back_inserter(games),
               [](const AdGame& game) { return !game.mInstalled; });
  return games;
}

void AdMoreGames::SetAdGameRewarded(std::string_view appId) {
  // An unknown id marks nothing. A mark on an app that is not installed lasts only until the next
  // refresh.
  for (AdGame& game : mAdGames)
    if (game.mAppId == appId) game.mRewarded = true;
  SaveData();
}

void AdMoreGames::SaveData() {
  GameSaveData* store = GameSaveData::Instance();
  // While unreadable stored text is being protected, changes live in memory only.
  if (!store || keepsUnreadable_) return;
  storedText_ = engine::ToJsonText(mAdGames);
  store->Save(mAdGamesKey, storedText_);
}

void AdMoreGames::OnApplicationPause(bool paused) {
  // The player may have installed or removed apps while the game was in the background, so the
  // list is refreshed on return.
  if (!paused) UpdateAdGames();
}
