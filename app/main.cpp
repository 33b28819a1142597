// Solitaire Tolvaren: picks the backend, reads the command line and runs the engine.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "control/Gallery.h"
#include "control/Scenes.h"
#include "engine/core/Date.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/data/Files.h"
#include "engine/data/Localization.h"
#include "engine/data/PrefsStore.h"
#include "engine/sdl/Offscreen.h"
#include "engine/sdl/SdlBackend.h"
#include "engine/ui/UISystem.h"
#ifdef __EMSCRIPTEN__
#include "engine/web/Browser.h"
#endif
#include "platform/AppInfo.h"
#include "platform/desktop/DesktopServices.h"
#include "services/DesktopAdStandIns.h"
#include "table/DealNumber.h"
#include "table/TablePrefabs.h"

namespace {

// Turns the command line into one run of the game. main reads the arguments, answers help and
// version at once, finds the assets folder, opens the SDL backend and then either draws the
// gallery sheet or plays. The order of the set-up matters: the data folder is named before the
// preferences are opened in it, the texts are loaded before a language is looked up, and the
// scenes are registered before the first one is loaded. The exit code is 2 for a bad command line,
// 1 for missing assets, no display or a failed gallery, and 0 otherwise.
constexpr const char* kUsage =
    "usage: solitaire [--data-dir DIR] [--debug-deal] [--daily YYYY-MM-DD | --deal N]\n"
    "                 [--language NAME] [--gallery OUT.png [--scale N]] [--help] [--version]\n"
    "  --data-dir DIR      keep the settings, the game in progress and every other file of the\n"
    "                      player in DIR (default: the user data folder)\n"
    "  --debug-deal        deal the fixed debug deal for every free game\n"
    "  --daily YYYY-MM-DD  start that date's daily deal once the table is up\n"
    "  --deal N            start free deal number N (1 to 999999) once the table is up\n"
    "  --language NAME     show the texts in NAME, a column of the localization table\n"
    "                      (French, Japanese, ChineseSimplified ...), for this run only\n"
    "  --gallery OUT.png   draw every card, card back, backdrop thumbnail and interface sprite\n"
    "                      with its name into OUT.png and quit; the player's files are not read\n"
    "  --scale N           with --gallery: N pixels per UI unit, 1 to 4 (default 1)\n"
    "  --help              show this text\n"
    "  --version           show the version\n"
    "The game's pictures, sounds and texts are read from ../share/tolvaren beside the program's\n"
    "folder, or from assets/ beside the program; TOLVAREN_ASSETS=DIR names another folder.\n";

std::string Help() {
  const platform::AppInfo& app = platform::AppInfo::Get();
  return app.productName + " " + app.version + "\n" + kUsage;
}

// What Parse found. A non-empty error means parsing may have stopped half way, so it is looked at
// before any other field. An empty dataDir stands for the backend's user data folder, and an empty
// gallery means the game is to be played.
struct CommandLine {
  std::filesystem::path dataDir;
  LaunchOptions launch;
  std::filesystem::path gallery;
  int scale = 1;
  bool help = false;
  bool version = false;
  std::string error;
};

// Reads the arguments once, left to right, and stops at the first bad one. An option with a value
// takes it with its own ++i, so the loop goes on behind the value: in "--deal 12 --language
// French", index 1 takes index 2 and the loop resumes at 3. When a valued option is repeated, the
// last one wins.
CommandLine Parse(int argc, char** argv) {
  CommandLine line;
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    if (arg == "--help" || arg == "-h") {
      line.help = true;
    } else if (arg == "--version") {
      line.version = true;
    } else if (arg == "--data-dir") {
      // The comma operator stores the message first and then yields line as the value to return.
      if (i + 1 >= argc) return line.error = "--data-dir needs a folder", line;
      line.dataDir = argv[++i];
    } else if (arg == "--debug-deal") {
      line.launch.debugDeal = true;
    } else if (arg == "--daily") {
      if (i + 1 >= argc) return line.error = "--daily needs a date YYYY-MM-DD", line;
      line.launch.daily = engine::Date::ParseYmd(argv[++i]);
      // A rejected date has to end the parse here: it leaves daily empty, which looks the same as
      // no --daily at all further on.
      if (!line.launch.daily) return line.error = "--daily needs a real date YYYY-MM-DD", line;
    } else if (arg == "--deal") {
      const DealNumber::Parsed deal = DealNumber::Parse(i + 1 < argc ? argv[++i] : "");
      if (deal.reading != DealNumber::Reading::ok)
        return line.error = "--deal needs a deal number from 1 to 999999, digits only", line;
      line.launch.deal = deal.number;
    } else if (arg == "--language") {
      if (i + 1 >= argc) return line.error = "--language needs a language name", line;
      line.launch.language = argv[++i];
    } else if (arg == "--gallery") {
      if (i + 1 >= argc) return line.error = "--gallery needs a PNG file", line;
      line.gallery = argv[++i];
    } else if (arg == "--scale") {
      // A missing value counts as 0, and atoi gives 0 for text without a leading number, so
      // "--scale big" falls below the range test too.
      const int scale = i + 1 < argc ? std::atoi(argv[++i]) : 0;
      if (scale < 1 || scale > 4)
        return line.error = "--scale needs a whole number from 1 to 4", line;
      line.scale = scale;
    } else {
      return line.error = "unknown option: " + std::string(arg), line;
    }
  }
  // Checks on pairs of options wait until the whole line is read, so "--scale 2 --gallery a.png"
  // is as good as the other order.
  if (line.scale != 1 && line.gallery.empty()) line.error = "--scale goes with --gallery";
  if (line.launch.daily && line.launch.deal) line.error = "--daily and --deal each start a game; give one of them";
  return line;
}

#ifndef __EMSCRIPTEN__
// The folder of the running program itself, wherever it was started from (a page has none).
std::filesystem::path ProgramFolder(const char* argv0) {
  std::error_code ec;
  auto self = std::filesystem::read_symlink("/proc/self/exe", ec);
  // Where /proc has no such link, the path the program was started by is resolved instead. The
  // call sets ec anew, so the return below judges the last attempt made.
  if (ec) self = std::filesystem::weakly_canonical(argv0, ec);
  return ec ? std::filesystem::path() : self.parent_path();
}
#endif

// The game's assets: TOLVAREN_ASSETS when set; else the installed share folder of the prefix the
// program sits in; else assets/ beside the program (the build tree links it there).
// Empty when none of them is a folder holding the localization table.
std::filesystem::path FindAssets(const char* argv0, std::string& looked) {
  std::vector<std::filesystem::path> candidates;
#ifdef __EMSCRIPTEN__
  candidates.emplace_back(TOLVAREN_ASSETS_DIR);  // packed into the page's file system
#else
  // When the variable is set it is the only candidate: a wrong folder there ends in the
  // missing-assets message, not in a search of the usual places.
  if (const char* env = std::getenv("TOLVAREN_ASSETS")) {
    candidates.emplace_back(env);
  } else if (const auto folder = ProgramFolder(argv0); !folder.empty()) {
    // For a program in /opt/t/bin this gives /opt/t/share/tolvaren, and the next line
    // /opt/t/bin/assets.
    candidates.push_back(folder.parent_path() / "share" / "tolvaren");
    candidates.push_back(folder / "assets");
  }
#endif
  for (const auto& candidate : candidates) {
    std::error_code ec;
    // With an error_code, a folder that cannot be read counts as not holding the table instead of
    // throwing.
    if (std::filesystem::is_regular_file(candidate / "localization.csv", ec)) return candidate;
    // Each entry starts with its own line break, so main can print the list straight after "in:".
    looked += "\n  " + candidate.string();
  }
  return {};
}

// Draws the gallery sheet offscreen at `scale` pixels per UI unit and saves it.
int DrawGallery(engine::sdl::SdlBackend& backend, const std::filesystem::path& assets,
                const std::filesystem::path& out, int scale) {
  // The preferences live in memory for this run, which keeps the player's files out of it.
  engine::PrefsStore::Install(engine::PrefsStore::OpenInMemory());
  const Gallery gallery(assets.string());
  engine::sdl::Offscreen target(backend, {Gallery::kWidth * scale, gallery.height() * scale});
  if (!target.error().empty()) {
    std::fprintf(stderr, "solitaire: %s\n", target.error().c_str());
    return 1;
  }
  engine::Engine engine(backend);
  engine::UISystem ui(engine, assets.string());
  RegisterTablePrefabs();
  gallery.Build();
  // A fixed number of steps replaces Run, which would keep playing instead of coming back to save
  // the sheet.
  for (int frame = 0; frame < 3; ++frame) engine.Step(1.0 / 60);
  // The result is kept rather than acted on at once, so that the engine is shut down whether or
  // not the file could be written.
  const bool saved = target.SavePng(out.string());
  engine.Shutdown();
  if (!saved) {
    std::fprintf(stderr, "solitaire: %s\n", target.error().c_str());
    return 1;
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  const CommandLine line = Parse(argc, argv);
  // Errors come before help: "--help --bogus" prints the complaint with the usage on stderr and
  // returns 2.
  if (!line.error.empty()) {
    std::fprintf(stderr, "solitaire: %s\n%s", line.error.c_str(), Help().c_str());
    return 2;
  }
  // Help and version need neither assets nor a display, so they are answered before either is
  // looked for.
  if (line.help) {
    std::fputs(Help().c_str(), stdout);
    return 0;
  }
  if (line.version) {
    const platform::AppInfo& app = platform::AppInfo::Get();
    std::printf("%s %s\n", app.productName.c_str(), app.version.c_str());
    return 0;
  }
  std::string looked;
  const std::filesystem::path assets = FindAssets(argv[0], looked);
  if (assets.empty()) {
    std::fprintf(stderr,
                 "solitaire: the game's assets are missing; looked for localization.csv in:%s\n"
                 "Install the game again, or set TOLVAREN_ASSETS to its assets folder.\n",
                 looked.c_str());
    return 1;
  }

#ifdef __EMSCRIPTEN__
  // The page is the window: the canvas's size in CSS pixels, drawn at the device's pixel ratio.
  engine::sdl::Options options;
  options.windowSize = engine::web::Viewport();
  engine::web::IgnoreOtherFingers();
  auto created = engine::sdl::CreateBackend(options);
#else
  auto created = engine::sdl::CreateBackend({});
#endif
  if (!created.backend) {
    std::fprintf(stderr, "solitaire: no display can be opened: %s\n", created.error.c_str());
    return 1;
  }
  // Only a reference: created keeps ownership, and being declared before the engine it is
  // destroyed after it.
  engine::Backend& backend = *created.backend;

  engine::Files::SetAssetsRoot(assets);
  engine::Log("Assets from " + assets.string());
  engine::Localization& texts = engine::Localization::Main();
  texts.Load(assets / "localization.csv");
  const std::string& language = line.launch.language;
  // An unknown language ends the run before any preferences are opened.
  if (!language.empty() && !texts.HasLanguage(language)) {
    std::fprintf(stderr, "solitaire: the localization table has no language %s\n",
                 language.c_str());
    return 2;
  }
  // Branches off before the data folder is set, since DrawGallery installs its own store.
  if (!line.gallery.empty())
    return DrawGallery(*created.backend, assets, line.gallery, line.scale);
#ifdef __EMSCRIPTEN__
  engine::Files::SetPersistentDataPath(engine::web::kDataFolder);
  created.backend->SetQuickRasters(false);  // its sharp raster is drawn on a thread the page lacks
  if (engine::web::StorageKept()) {
    engine::web::KeepStoreSynced();
    engine::PrefsStore::Install(engine::PrefsStore::Open(engine::Files::persistentDataPath()));
  } else {
    std::fprintf(stderr, "solitaire: the browser keeps no storage for this page; nothing will be saved\n");
    engine::PrefsStore::Install(engine::PrefsStore::OpenUnsaved());
  }
#else
  // Both arms must be paths for the conditional to compile, hence the explicit conversion of the
  // backend's folder.
  engine::Files::SetPersistentDataPath(line.dataDir.empty() ? std::filesystem::path(backend.userDataFolder())
                                                            : line.dataDir);
  engine::PrefsStore::Install(engine::PrefsStore::Open(engine::Files::persistentDataPath()));
  // The cache sits inside the data folder, so --data-dir moves it along with the settings.
  created.backend->SetRasterCache(engine::Files::persistentDataPath() / "rasterised");
#endif
  const platform::DesktopServices services(engine::Files::persistentDataPath());
  const DesktopAdStandIns ads(platform::RemoteSettings::Current());
  if (!language.empty()) texts.SetLanguage(language);

  engine::Engine engine(backend);
  engine::UISystem ui(engine, assets.string());
  // The launch options reach the game here, before scene 0 is loaded.
  RegisterScenes(line.launch);
  engine::SceneManager::Load(0);
#ifdef __EMSCRIPTEN__
  engine::web::RunInBrowser(engine);  // does not return: main's frame lives on with the page
#else
  engine.Run();
#endif
  return 0;
}
