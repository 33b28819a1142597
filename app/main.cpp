// Solitaire Tolvaren: picks the backend, reads the command line and runs the engine.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>

#include "control/Scenes.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/data/Files.h"
#include "engine/data/Localization.h"
#include "engine/data/PrefsStore.h"
#include "engine/sdl/SdlBackend.h"
#include "engine/ui/UISystem.h"

namespace {

constexpr const char* kHelp =
    "Solitaire Tolvaren " TOLVAREN_VERSION "\n"
    "usage: solitaire [--data-dir DIR] [--help]\n"
    "  --data-dir DIR  keep the settings, the game in progress and every other file of the\n"
    "                  player in DIR (default: the user data folder)\n"
    "  --help          show this text\n";

struct CommandLine {
  std::filesystem::path dataDir;
  bool help = false;
  std::string error;
};

CommandLine Parse(int argc, char** argv) {
  CommandLine line;
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    if (arg == "--help" || arg == "-h") {
      line.help = true;
    } else if (arg == "--data-dir") {
      if (i + 1 >= argc) return line.error = "--data-dir needs a folder", line;
      line.dataDir = argv[++i];
    } else {
      return line.error = "unknown option: " + std::string(arg), line;
    }
  }
  return line;
}

// The installed assets: beside the program when installed, else the source tree's.
std::filesystem::path FindAssets(const char* argv0) {
  if (const char* env = std::getenv("TOLVAREN_ASSETS")) return env;
  std::error_code ec;
  const auto beside = std::filesystem::weakly_canonical(argv0, ec).parent_path() / "assets";
  if (!ec && std::filesystem::is_directory(beside)) return beside;
  return TOLVAREN_ASSETS_DIR;
}

}  // namespace

int main(int argc, char** argv) {
  const CommandLine line = Parse(argc, argv);
  if (!line.error.empty()) {
    std::fprintf(stderr, "solitaire: %s\n%s", line.error.c_str(), kHelp);
    return 2;
  }
  if (line.help) {
    std::fputs(kHelp, stdout);
    return 0;
  }

  auto created = engine::sdl::CreateBackend({});
  if (!created.backend) {
    std::fprintf(stderr, "solitaire: no display can be opened: %s\n", created.error.c_str());
    return 1;
  }
  engine::Backend& backend = *created.backend;

  const std::filesystem::path assets = FindAssets(argv[0]);
  engine::Files::SetAssetsRoot(assets);
  engine::Files::SetPersistentDataPath(line.dataDir.empty() ? std::filesystem::path(backend.userDataFolder())
                                                            : line.dataDir);
  engine::PrefsStore::Install(engine::PrefsStore::Open(engine::Files::persistentDataPath()));
  engine::Localization::Main().Load(assets / "localization.csv");

  engine::Engine engine(backend);
  engine::UISystem ui(engine, assets.string());
  RegisterScenes();
  engine::SceneManager::Load(0);
  engine.Run();
  return 0;
}
