// The program killed (SIGKILL) at random moments, in play and in the middle of a save, on a real
// store file: each next start finds the saved game as it was before the save or after it, never
// a mix; restores it whole; and reads every other record without a warning.
// TOLVAREN_KILLS sets the number of kills (15 unless set), TOLVAREN_SOAK_SEED another run.
#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <thread>

#include "SoakFixture.h"
#include "control/GameSetting.h"
#include "engine/core/Log.h"
#include "engine/data/Json.h"
#include "engine/data/PrefsStore.h"
#include "records/Stats.h"
#include "records/TotalStats.h"
#include "table/CardAnchor.h"
#include "table/CardData.h"
#include "table/CardDeck.h"
#include "table/CardDraw.h"
#include "table/CardSite.h"

namespace fs = std::filesystem;

namespace {

int FromEnvironment(const char* name, int fallback) {
  const char* text = std::getenv(name);
  return text && *text ? std::atoi(text) : fallback;
}

// The sixteen values of a saved game, by key.
using SavedGame = std::map<std::string, std::string>;

std::vector<std::string> SavedGameKeys(const GameControl& control) {
  std::vector<std::string> keys{Stats::saveDataName, "SaveHistory_GameType", "SaveHistory_DateTime"};
  for (const CardAnchor* column : control.cardAnchorList) keys.push_back("SaveHistory_" + column->type);
  for (const CardSite* site : control.cardSiteList) keys.push_back("SaveHistory_" + site->type);
  keys.push_back("SaveHistory_" + control.cardDraw->type);
  keys.push_back("SaveHistory_" + control.cardDeck->type);
  return keys;
}

SavedGame Stored(const GameControl& control) {
  SavedGame game;
  for (const std::string& key : SavedGameKeys(control)) game[key] = engine::PrefsStore::Current().GetString(key);
  return game;
}

// What a save of the table as it lies now writes.
SavedGame OfTable(const GameControl& control) {
  SavedGame game{{Stats::saveDataName, Stats::Instance()->ToJsonString()},
                 {"SaveHistory_GameType", std::to_string(static_cast<int>(control.gameType))},
                 {"SaveHistory_DateTime", control.gameDateTime.ToMdy()}};
  auto add = [&game](const CardSlot& pile) { game["SaveHistory_" + pile.type] = pile.ToJsonString(); };
  for (const CardAnchor* column : control.cardAnchorList) add(*column);
  for (const CardSite* site : control.cardSiteList) add(*site);
  add(*control.cardDraw);
  add(*control.cardDeck);
  return game;
}

std::string Text(const SavedGame& game) {
  engine::Json json = engine::Json::object();
  for (const auto& [key, value] : game) json[key] = value;
  return json.dump();
}

SavedGame FromText(const std::string& text) {
  SavedGame game;
  if (auto json = engine::ParseJson(text))
    for (const auto& [key, value] : json->items()) game[key] = value.get<std::string>();
  return game;
}

bool Restorable(const SavedGame& game) {
  for (const auto& [key, value] : game)
    if (value.empty()) return false;
  return true;
}

// Messages from the child, one a line: "R" ready, "P <game>" a save of this game begins,
// "S <game>" the store now holds this game (after a save or a deal), "D" a deal begins, "F <why>"
// the child found a fault in its own play and stopped.
class Reporter {
 public:
  explicit Reporter(int fd) : fd_(fd) {}
  void Send(const std::string& line) {
    const std::string text = line + "\n";
    for (size_t done = 0; done < text.size();) {
      const ssize_t n = write(fd_, text.data() + done, text.size() - done);
      if (n <= 0) _exit(3);
      done += static_cast<size_t>(n);
    }
  }

 private:
  int fd_;
};

// What the parent knows when it kills: the last game the store was reported to hold, and the
// save or the deal that had begun since.
struct Reported {
  bool ready = false;
  int saves = 0;
  SavedGame confirmed;
  std::optional<SavedGame> pending;
  std::string childFault;
  std::string buffer;

  void Take(const std::string& line) {
    if (line == "R") ready = true;
    else if (line.starts_with("F ")) childFault = line.substr(2);
    else if (line == "D") {
      pending = confirmed;
      (*pending)[Stats::saveDataName] = "";  // the deal empties the game's counters
    } else if (line.starts_with("P ")) {
      pending = FromText(line.substr(2));
      ++saves;
    } else if (line.starts_with("S ")) {
      confirmed = FromText(line.substr(2));
      pending.reset();
    }
  }
  // Reads what has arrived, waiting at most `timeoutMs`; false once the pipe is closed.
  bool Read(int fd, int timeoutMs) {
    pollfd p{fd, POLLIN, 0};
    if (poll(&p, 1, timeoutMs) <= 0) return true;
    char chunk[65536];
    const ssize_t n = read(fd, chunk, sizeof chunk);
    if (n <= 0) return false;
    buffer.append(chunk, static_cast<size_t>(n));
    for (size_t end; (end = buffer.find('\n')) != std::string::npos; buffer.erase(0, end + 1)) Take(buffer.substr(0, end));
    return true;
  }
};

class KillTest : public SoakFixture {
 protected:
  void SetUp() override {
    SoakFixture::SetUp();
    folder = fs::temp_directory_path() / ("tolvaren-kill-" + std::to_string(getpid()));
    fs::remove_all(folder);
    StopProgram();
  }
  // Ends the program and lets go of the store file, so that no engine lives on into a child.
  void StopProgram() {
    Stop();
    control = nullptr;
    engine::PrefsStore::Install(engine::PrefsStore::OpenInMemory());
  }
  // Starts the program on the store file.
  void StartProgram() {
    engine::PrefsStore::Install(engine::PrefsStore::Open(folder));
    SoakFixture::SetUp();
    AwaitTable();
  }
  void TearDown() override {
    StopProgram();
    fs::remove_all(folder);
  }

  // The child: plays on the real store, saving every few moves, until it is killed.
  [[noreturn]] void Child(int fd, unsigned seed) {
    Reporter report(fd);
    rng.seed(seed);
    engine::LogCapture quiet;
    StartProgram();
    if (control->gameInit) {
      report.Send("D");
      DealNewGame();
    }
    report.Send("S " + Text(Stored(*control)));
    report.Send("R");
    auto check = [&] {
      if (!HasFailure() && fault().empty()) return;
      std::string why = fault().empty() ? "a check failed in the child's play (its output says which)" : fault();
      std::replace(why.begin(), why.end(), '\n', ' ');
      report.Send("F " + why);
      for (;;) pause();  // until killed, so the parent learns of it the usual way
    };
    for (;;) {
      check();
      const int moves = std::uniform_int_distribution<int>(1, 8)(rng);
      for (int i = 0; i < moves; ++i) {
        int onFoundations = 0;
        for (const CardSite* site : control->cardSiteList) onFoundations += site->Count();
        // One move puts at most one card up, so play never reaches a win, which would clear the game.
        if (onFoundations >= 50 || std::bernoulli_distribution(0.02)(rng)) {
          report.Send("D");
          DealNewGame();
          report.Send("S " + Text(Stored(*control)));
        }
        Act(false);
      }
      Settle();
      if (std::bernoulli_distribution(0.3)(rng)) {
        // Another record written between saves: the settings, all nineteen keys at once.
        GameSetting::Instance()->sound = !GameSetting::Instance()->sound;
        GameSetting::Instance()->Save();
      }
      Stats::Instance()->Pause();
      report.Send("P " + Text(OfTable(*control)));
      control->SaveGameState();
      report.Send("S " + Text(Stored(*control)));
    }
  }

  // Starts the program again on the store the killed one left and checks what it finds.
  void CheckAfterKill(const Reported& reported, int kill) {
    SCOPED_TRACE("kill " + std::to_string(kill));
    engine::LogCapture log;
    StartProgram();
    EXPECT_EQ(engine::PrefsStore::Current().saving(), engine::PrefsStore::Saving::Saved);
    for (const auto& entry : log.entries())
      EXPECT_LT(entry.level, engine::LogLevel::Warning) << "a start after a kill says: " << entry.text;

    const SavedGame stored = Stored(*control);
    const bool asBefore = stored == reported.confirmed;
    const bool asAfter = reported.pending && stored == *reported.pending;
    landedAfter += asAfter;
    EXPECT_TRUE(asBefore || asAfter) << "the store holds neither the game before the last save nor after it:\n"
                                     << Text(stored) << "\nbefore: " << Text(reported.confirmed)
                                     << "\nafter: " << (reported.pending ? Text(*reported.pending) : "none");
    if (Restorable(stored)) {
      EXPECT_FALSE(control->gameInit) << "a whole saved game was not restored";
      ExpectDeckWhole();
      SavedGame restored = OfTable(*control);
      EXPECT_EQ(Text(restored), Text(stored)) << "the restored table is not the saved game";
    } else {
      EXPECT_TRUE(control->gameInit) << "a table was laid out from no saved game";
    }

    // The deal's first position, which Restart replays, reads whole.
    std::vector<CardSlotData> first;
    first.push_back(engine::FromJsonText<CardSlotData>(engine::PrefsStore::Current().GetString("CardDeck")).value_or(CardSlotData{}));
    for (const CardAnchor* column : control->cardAnchorList)
      first.push_back(engine::FromJsonText<CardSlotData>(engine::PrefsStore::Current().GetString(column->type)).value_or(CardSlotData{}));
    EXPECT_EQ(WholeDeckFault(first), std::nullopt);
    for (const char* key : {"draw1ModelStats", "draw3ModelStats"}) {
      const std::string text = engine::PrefsStore::Current().GetString(key);
      EXPECT_TRUE(text.empty() || engine::FromJsonText<TotalStats::Stats>(text)) << key << " = " << text;
    }
    EXPECT_FALSE(std::any_of(fs::directory_iterator(folder), fs::directory_iterator(), [](const auto& entry) {
      return entry.path().filename().string().find(".corrupt-") != std::string::npos;
    })) << "the store file was found damaged and moved aside";
    EXPECT_EQ(fault(), "");
    StopProgram();  // the file is the next child's
  }

  fs::path folder;
  int landedAfter = 0;  // kills that found the save or deal in flight already landed
};

}  // namespace

TEST_F(KillTest, EveryStartAfterAKillFindsTheGameBeforeOrAfterTheSaveWhole) {
  const int kills = FromEnvironment("TOLVAREN_KILLS", 15);
  const unsigned seed = static_cast<unsigned>(FromEnvironment("TOLVAREN_SOAK_SEED", 1));
  std::mt19937 timing(seed);
  int midSave = 0;
  for (int kill = 0; kill < kills && !HasFailure(); ++kill) {
    int fds[2];
    ASSERT_EQ(pipe(fds), 0);
    std::fflush(nullptr);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      close(fds[0]);
      Child(fds[1], seed * 1000 + static_cast<unsigned>(kill));
    }
    close(fds[1]);
    Reported reported;
    // Half the kills land a moment into a save, the others anywhere in play.
    const int mode = std::uniform_int_distribution<int>(0, 1)(timing);
    const int saveToKill = std::uniform_int_distribution<int>(1, 6)(timing);
    const auto playTime = std::chrono::milliseconds(std::uniform_int_distribution<int>(0, 1500)(timing));
    const auto intoSave = std::chrono::microseconds(std::uniform_int_distribution<int>(0, 3000)(timing));
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    std::optional<std::chrono::steady_clock::time_point> readyAt;
    bool open = true;
    while (open && std::chrono::steady_clock::now() < deadline) {
      open = reported.Read(fds[0], 1);
      if (reported.ready && !readyAt) readyAt = std::chrono::steady_clock::now();
      if (!reported.childFault.empty()) break;
      if (mode == 0 && reported.saves >= saveToKill && reported.pending) {
        std::this_thread::sleep_for(intoSave);
        ++midSave;
        break;
      }
      if (mode == 1 && readyAt && std::chrono::steady_clock::now() >= *readyAt + playTime) break;
    }
    ASSERT_TRUE(open) << "the child ended by itself";
    EXPECT_EQ(reported.childFault, "");
    ::kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    while (reported.Read(fds[0], 0)) {
    }
    close(fds[0]);
    ASSERT_TRUE(reported.ready) << "the child never began to play";
    CheckAfterKill(reported, kill);
  }
  std::printf("%d kills, %d of them a moment into a save; %d found the save or deal in flight landed\n", kills,
              midSave, landedAfter);
}

namespace {

// A way to damage the store file, with what the next start must find.
struct Damage {
  const char* name;
  void (*apply)(const fs::path& file, std::mt19937& rng);
  bool surelySeen;  // the damage is certain to be found: one error line, a fresh store
};

void Overwrite(const fs::path& file, std::mt19937& rng, uintmax_t offset, uintmax_t length) {
  std::fstream f(file, std::ios::in | std::ios::out | std::ios::binary);
  f.seekp(static_cast<std::streamoff>(offset));
  for (uintmax_t i = 0; i < length; ++i) f.put(static_cast<char>(rng()));
}

const Damage kDamages[] = {
    {"TruncatedToHalf", [](const fs::path& file, std::mt19937&) { fs::resize_file(file, fs::file_size(file) / 2); },
     true},
    {"TruncatedInTheHeader", [](const fs::path& file, std::mt19937&) { fs::resize_file(file, 60); }, true},
    {"HeaderRandom", [](const fs::path& file, std::mt19937& rng) { Overwrite(file, rng, 0, 100); }, true},
    {"EveryByteRandom",
     [](const fs::path& file, std::mt19937& rng) { Overwrite(file, rng, 0, fs::file_size(file)); }, true},
    {"RandomBytesHereAndThere",
     [](const fs::path& file, std::mt19937& rng) {
       const uintmax_t size = fs::file_size(file);
       for (int i = 0; i < 24; ++i) Overwrite(file, rng, 100 + rng() % (size - 116), 16);
     },
     false},
};

}  // namespace

class DamagedStoreTest : public KillTest, public ::testing::WithParamInterface<Damage> {};

// Whatever the damage, the game starts, says so at most once, plays, saves and comes back.
TEST_P(DamagedStoreTest, TheGameStartsSaysSoOncePlaysAndSaves) {
  for (unsigned seed = 1; seed <= 4 && !HasFailure(); ++seed) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    fs::remove_all(folder);
    rng.seed(seed);
    {
      engine::LogCapture quiet;
      StartProgram();
      DealNewGame();
      for (int i = 0; i < 15; ++i) Act(false);
      Settle();
      control->SaveGameState();
      StopProgram();
    }
    GetParam().apply(folder / "prefs.db", rng);

    engine::LogCapture log;
    StartProgram();
    std::map<std::string, int> said;
    for (const auto& entry : log.entries())
      if (entry.level >= engine::LogLevel::Warning) ++said[entry.text];
    for (const auto& [text, times] : said) EXPECT_EQ(times, 1) << "said " << times << " times: " << text;
    if (GetParam().surelySeen) {
      EXPECT_EQ(log.Count(engine::LogLevel::Error), 1);
      EXPECT_TRUE(log.Contains("moved aside as"));
    }
    EXPECT_EQ(engine::PrefsStore::Current().saving(), engine::PrefsStore::Saving::Saved);

    log.Clear();
    if (control->gameInit) DealNewGame();
    for (int i = 0; i < 30; ++i) Act(false);
    Settle();
    ExpectDeckWhole();
    EXPECT_EQ(fault(), "");
    control->SaveGameState();
    const std::string left = Text(OfTable(*control));
    StopProgram();
    StartProgram();
    EXPECT_FALSE(control->gameInit) << "the game saved after the damage did not come back";
    EXPECT_EQ(Text(OfTable(*control)), left);
    for (const auto& entry : log.entries())
      EXPECT_LT(entry.level, engine::LogLevel::Warning) << "said again after the damage was dealt with: " << entry.text;
    StopProgram();
  }
}

INSTANTIATE_TEST_SUITE_P(Damages, DamagedStoreTest, ::testing::ValuesIn(kDamages),
                         [](const auto& info) { return std::string(info.param.name); });
