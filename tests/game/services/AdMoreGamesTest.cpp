// The cross-promotion list: the built-in catalogue, the stored list and its refresh against the
// installed packages.
#include "services/AdMoreGames.h"

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "../../engine/data/TempFolder.h"
#include "../records/RecordsFixture.h"
#include "engine/core/Log.h"
#include "engine/data/Localization.h"
#include "platform/AppInfo.h"
#include "support/FakeAndroid.h"
#include "support/FullStore.h"

namespace {

// Shared by the helpers and tests that save, read back or look for the set-aside copy of the list.
constexpr const char* kKey = AdMoreGames::mAdGamesKey;

class AdMoreGamesTest : public RecordsFixture {
 public:
  // The bridge holds a pointer to the member `android`, which dies with the fixture, so it is
  // taken out before the base class tears the game down.
  void TearDown() override {
    platform::AndroidBridge::Install(nullptr);
    RecordsFixture::TearDown();
  }
  // One stored entry as the game writes it.
  static std::string Entry(const std::string& id, bool installed = false, bool rewarded = false,
                           const std::string& name = "Stored name") {
    // The texts are pasted in without escaping, so an id or name with a quote or backslash would
    // give broken JSON.
    return R"({"mAppName":")" + name + R"(","mAppDesc":"Stored desc","mAppId":")" + id + R"(","mInstalled":)" +
           (installed ? "true" : "false") + R"(,"mRewarded":)" + (rewarded ? "true" : "false") + "}";
  }
  static std::string List(const std::vector<std::string>& entries) {
    std::string text = "[";
    for (size_t i = 0; i < entries.size(); ++i) text += (i ? "," : "") + entries[i];
    return text + "]";
  }
  // The list as "id" with "+i" when installed and "+r" when rewarded, the catalogue's prefix cut.
  static std::vector<std::string> Describe(const std::vector<AdGame>& games) {
    std::vector<std::string> out;
    for (const AdGame& game : games) {
      std::string id = game.mAppId;
      // The prefix is 13 characters long: "net.tolvaren.gems" becomes "gems". An id from elsewhere
      // keeps its full form and so stands out in a failure.
      if (id.starts_with("net.tolvaren.")) id = id.substr(13);
      out.push_back(id + (game.mInstalled ? "+i" : "") + (game.mRewarded ? "+r" : ""));
    }
    return out;
  }
  // Parses the saved text afresh instead of asking the manager, so it shows what was really
  // written. Text that does not parse gives one marker entry, which fails the comparison with a
  // readable message.
  static std::vector<std::string> StoredList() {
    auto games = engine::FromJsonText<std::vector<AdGame>>(Stored(kKey));
    return games ? Describe(*games) : std::vector<std::string>{"(unreadable)"};
  }

  FakeAndroid android;
};

TEST_F(AdMoreGamesTest, RefreshKeepsTheCatalogueAppsInStoredOrderAndMarksTheInstalledOnes) {
  // In the third case tiles is installed and keeps its reward, sudoku is not installed and loses
  // both flags, and spider gains only the installed flag. The package from outside the catalogue
  // adds nothing, and solitaire and gems, missing from the stored list, follow in catalogue order.
  const struct {
    const char* name;
    std::string stored;
    std::vector<std::string> installed;
    std::vector<std::string> list;
  } cases[] = {
      {"nothing stored: the catalogue in its order", "", {},
       {"solitaire", "tiles", "sudoku", "spider", "gems"}},
      {"an app gone from the catalogue is dropped, a new one added at the end",
       List({Entry("net.tolvaren.gems"), Entry("net.tolvaren.chess"), Entry("net.tolvaren.tiles")}), {},
       {"gems", "tiles", "solitaire", "sudoku", "spider"}},
      {"installed apps are marked, the others lose both flags",
       List({Entry("net.tolvaren.tiles", true, true), Entry("net.tolvaren.sudoku", true, true),
             Entry("net.tolvaren.spider", false, false)}),
       {"net.tolvaren.tiles", "net.tolvaren.spider", "com.example.other"},
       {"tiles+i+r", "sudoku", "spider+i", "solitaire", "gems"}},
      {"an installed app keeps no reward it never had", List({Entry("net.tolvaren.gems", false, false)}),
       {"net.tolvaren.gems"}, {"gems+i", "solitaire", "tiles", "sudoku", "spider"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    if (!c.stored.empty()) Store().Save(kKey, c.stored);
    // The stored text and the packages are both set before Instance is asked for, since the list
    // it returns already has to reflect them.
    android.installed = c.installed;
    platform::AndroidBridge::Install(&android);
    AdMoreGames* games = AdMoreGames::Instance();
    EXPECT_EQ(Describe(games->GetAllAdGames()), c.list);
    EXPECT_EQ(StoredList(), c.list) << "saved after the refresh";
    // The next case needs a manager that loads its own stored text, not the one that already holds
    // this list.
    Restart(true);
  }
}

TEST_F(AdMoreGamesTest, StoredEntriesKeepTheirTextsAndNewOnesTakeTheCatalogues) {
  Store().Save(kKey, List({Entry("net.tolvaren.sudoku", false, false, "Old sudoku name")}));
  AdMoreGames* manager = AdMoreGames::Instance();
  const std::vector<AdGame>& games = manager->GetAllAdGames();
  // Stops the test here if the list is too short, because the lines below index into it.
  ASSERT_EQ(games.size(), AdMoreGames::kCatalogueSize);
  EXPECT_EQ(games[0].mAppName, "Old sudoku name");
  EXPECT_EQ(games[0].mAppDesc, "Stored desc");
  // Sudoku holds the first place from the stored list, so the first catalogue entry moves to index
  // 1, while its texts still come from index 0 of the manager's arrays.
  EXPECT_EQ(games[1].mAppId, platform::AppInfo::Get().packageId) << "the first catalogue entry is this game";
  EXPECT_EQ(games[1].mAppName, manager->mAdGameAppNames[0]);
  EXPECT_EQ(games[1].mAppDesc, manager->mAdGameAppDescs[0]);
}

TEST_F(AdMoreGamesTest, ResumingReadsTheInstalledPackagesAgain) {
  Store().Save(kKey, List({Entry("net.tolvaren.tiles", true, true)}));
  android.installed = {"net.tolvaren.tiles"};
  platform::AndroidBridge::Install(&android);
  AdMoreGames* games = AdMoreGames::Instance();
  // A fixed starting point: tiles is installed and rewarded, so its later loss of both flags is a
  // real change.
  ASSERT_EQ(Describe(games->GetAllAdGames())[0], "tiles+i+r");

  // Taken after the first refresh has saved the list. The count covers the whole store, so the
  // pause and resume below must cause no write whatever.
  const auto writes = engine::PrefsStore::Current().writeCount();
  backend.Pause();
  Step();
  backend.ResumeApp();
  Step();
  EXPECT_EQ(engine::PrefsStore::Current().writeCount(), writes) << "an unchanged list is not written again";

  android.installed = {"net.tolvaren.gems"};  // tiles removed, gems installed while away
  backend.Pause();
  Step();
  EXPECT_EQ(Describe(games->GetAllAdGames())[0], "tiles+i+r") << "nothing changes on the way out";
  backend.ResumeApp();
  Step();
  // The removed app loses its reward along with the installed mark but keeps its place, and gems
  // is marked where it stands. A refresh changes flags and does not reorder.
  EXPECT_EQ(Describe(games->GetAllAdGames()), (std::vector<std::string>{"tiles", "solitaire", "sudoku", "spider", "gems+i"}));
  // The changed list has to reach the store with the resume, without any further call.
  EXPECT_EQ(StoredList(), Describe(games->GetAllAdGames()));
}

TEST_F(AdMoreGamesTest, RewardsAndTheNotInstalledList) {
  android.installed = {"net.tolvaren.sudoku", "net.tolvaren.gems"};
  platform::AndroidBridge::Install(&android);
  AdMoreGames* games = AdMoreGames::Instance();
  // Gems is installed at this point. That matters because a refresh clears the reward of an app
  // that is not.
  games->SetAdGameRewarded("net.tolvaren.gems");
  // Read straight after the call, so setting a reward must save the list by itself.
  EXPECT_EQ(StoredList(), (std::vector<std::string>{"solitaire", "tiles", "sudoku+i", "spider", "gems+i+r"}));
  EXPECT_EQ(Describe(games->GetNotInstalledAdGames()), (std::vector<std::string>{"solitaire", "tiles", "spider"}));
}

TEST_F(AdMoreGamesTest, AnUnreadableListIsKeptAsideOnceAndRebuilt) {
  const std::vector<std::string> catalogue{"solitaire", "tiles", "sudoku", "spider", "gems"};
  // Three ways to be unreadable: an array that is cut off, and two texts that are valid JSON but
  // no array, namely an object and a number.
  for (const std::string text : {R"([{"mAppId":"net.tolvaren.tiles")", R"({"mAppId":"net.tolvaren.tiles"})", "17"}) {
    SCOPED_TRACE(text);
    Store().Save(kKey, text);
    // Has to be in place before Instance is called, as the warning comes from loading the list.
    engine::LogCapture log;
    EXPECT_EQ(Describe(AdMoreGames::Instance()->GetAllAdGames()), catalogue);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1);
    // The copy must match the original text exactly, because the list under the main key is
    // replaced by the rebuilt catalogue.
    EXPECT_EQ(KeptAside(kKey), text);
    EXPECT_EQ(StoredList(), catalogue);
    Restart(true);
  }
}

// A store that takes small writes but not the copy (as a nearly full disk would).
TEST_F(AdMoreGamesTest, AnUnreadableListTheStoreCannotKeepAsideIsNeverWrittenOver) {
  TempFolder folder;
  // Install hands back the store that was in use. It is kept here and put back at the end, before
  // the temporary folder is removed.
  auto previous = engine::PrefsStore::Install(engine::PrefsStore::Open(folder.path()));
  Store().Save(kKey, "[{broken");
  // Comes after the Save above, so the broken text is already in the store when the copies begin
  // to be refused.
  ASSERT_TRUE(RefuseKeptAsideCopies(folder.path()));
  engine::LogCapture quiet;
  AdMoreGames* games = AdMoreGames::Instance();
  EXPECT_EQ(games->GetAllAdGames().size(), AdMoreGames::kCatalogueSize) << "the dialog still has the catalogue";
  // A reward normally saves the list at once. Here it must not, since the stored text is the only
  // copy of what the player had.
  games->SetAdGameRewarded("net.tolvaren.gems");
  EXPECT_EQ(Stored(kKey), "[{broken");
  engine::PrefsStore::Install(std::move(previous));
}

TEST_F(AdMoreGamesTest, MalformedEntriesAreSkippedAndTheRestKept) {
  // The five that count as unreadable are the bare 7, tiles with a text where a boolean belongs,
  // the entry with no id, spider with an empty name, and the second gems. Tiles and spider still
  // show up at the end of the list, because the refresh adds missing catalogue apps.
  Store().Save(kKey, "[" + Entry("net.tolvaren.gems", true, true) +
                         R"(,7,{"mAppId":"net.tolvaren.tiles","mInstalled":"yes"},{"mAppName":"No id"},)"
                         R"({"mAppId":"net.tolvaren.spider","mAppName":""},)" +
                         Entry("net.tolvaren.gems", false, false, "Again") + "," + Entry("net.tolvaren.sudoku") + "]");
  android.installed = {"net.tolvaren.gems"};
  platform::AndroidBridge::Install(&android);
  engine::LogCapture log;
  const std::vector<AdGame>& games = AdMoreGames::Instance()->GetAllAdGames();
  // The stored repeat of gems has both flags off, so "+i+r" also shows that it did not overwrite
  // the first one.
  EXPECT_EQ(Describe(games), (std::vector<std::string>{"gems+i+r", "sudoku", "solitaire", "tiles", "spider"}));
  EXPECT_EQ(games[0].mAppName, "Stored name") << "the first of a repeated app counts";
  EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1);
  EXPECT_TRUE(log.Contains("5 unreadable entries"));
  EXPECT_TRUE(KeptAside(kKey).empty()) << "a readable list is not set aside";
}

TEST_F(AdMoreGamesTest, TheCatalogueIsFiveAppsWithTranslatedDescriptionsAndAnIconEach) {
  auto& table = engine::Localization::Main();
  ASSERT_TRUE(table.Load(Assets() / "localization.csv"));
  const AdMoreGames& games = *AdMoreGames::Instance();
  // A set drops repeats, so its size equals the catalogue size only if no id occurs twice.
  std::set<std::string> ids(games.mAdGameAppIds.begin(), games.mAdGameAppIds.end());
  EXPECT_EQ(ids.size(), AdMoreGames::kCatalogueSize) << "every package id once";
  for (size_t i = 0; i < AdMoreGames::kCatalogueSize; ++i) {
    SCOPED_TRACE(games.mAdGameAppIds[i]);
    EXPECT_FALSE(games.mAdGameAppNames[i].empty());
    EXPECT_TRUE(std::filesystem::is_regular_file(Assets() / "Ads" / (games.mAdGameAppIds[i] + ".svg")));
    for (const char* language : {"German", "ChineseSimplified"}) {
      table.SetLanguage(language);
      // The description is used as the key of the table, so getting the key itself back would mean
      // the language has no text for it.
      EXPECT_NE(table.Get(games.mAdGameAppDescs[i]), games.mAdGameAppDescs[i]) << language;
    }
  }
  // The table is shared by the whole process, so the language is set back for the tests that
  // follow.
  table.SetLanguage("English");
}

}  // namespace
