#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Singleton.h"
#include "services/AdGame.h"

// The maker's games that the more-games dialog promotes: the built-in catalogue, the stored
// list under "AdGamesKey" and which of its apps are installed. The list is refreshed when the
// manager is created and each time the application comes back from the background.
class AdMoreGames : public platform::Singleton<AdMoreGames> {
 public:
  static constexpr const char* mAdGamesKey = "AdGamesKey";
  static constexpr size_t kCatalogueSize = 5;

  // The built-in catalogue, filled by InitData; the first entry is this game. The descriptions
  // are localization keys.
  std::array<std::string, kCatalogueSize> mAdGameAppNames;
  std::array<std::string, kCatalogueSize> mAdGameAppDescs;
  std::array<std::string, kCatalogueSize> mAdGameAppIds;

  struct StoredList {
    std::vector<AdGame> games;
    int skipped = 0;  // entries without an app id and name, or repeating an app already listed
  };
  // The stored text as a list; none when it is not a JSON array at all.
  static std::optional<StoredList> ParseStoredList(std::string_view text);

  void InitData();
  // Reads the installed packages again, keeps the catalogue's apps in their stored order, adds
  // the catalogue's new ones at the end, marks each installed or not, and saves (a list the
  // store already holds is not written again).
  void UpdateAdGames();
  std::vector<AdGame>& GetAllAdGames() { return mAdGames; }
  std::vector<AdGame> GetNotInstalledAdGames() const;
  void SetAdGameRewarded(std::string_view appId);
  // Stores the list under "AdGamesKey".
  void SaveData();

 protected:
  void OnCreate() override { InitData(); }
  void OnApplicationPause(bool paused) override;

 private:
  // An unreadable stored list is kept aside and counts as none.
  std::vector<AdGame> LoadStored();
  bool InCatalogue(std::string_view appId) const;

  std::vector<AdGame> mAdGames;
  std::string storedText_;  // what "AdGamesKey" holds, as last read or written
  // An unreadable list the store could not set aside is never written over in this run.
  bool keepsUnreadable_ = false;
};
