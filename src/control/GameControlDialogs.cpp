// GameControl: the message boxes it offers the rest of the game, the quit question, the
// leaderboard.
#include "control/GameControl.h"
#include "dialogs/UIConstantString.h"
#include "dialogs/UILeaderBoard.h"
#include "dialogs/UIMessageBoxNY.h"
#include "engine/core/Engine.h"
#include "platform/GamesServices.h"
#include "services/OldUiUtils.h"

void GameControl::ShowMessageBox(const std::string& text) {
  if (uiMessageBox) uiMessageBox->Show(true, text, nullptr);
}

// isNY picks which of the two boxes asks. When the scene lacks that box, nothing is shown and cb
// is dropped without being called.
void GameControl::ShowNYMessageBox(const std::string& text, platform::Callback<bool> cb, bool isNY) {
  if (UIMessageBoxNY* box = isNY ? uiMessageBoxNY : uiMessageBoxYN) box->Show(true, text, std::move(cb));
}

void GameControl::PromptQuitGame() {
  if (!uiMessageBoxNY) return;
  uiMessageBoxNY->Show(true, OldUi::Utils::GetLocalizationValue(UIConstantString::QUIT_GAME), [this](bool yes) {
    if (!yes) return;
    // The save must come before Quit; it also pauses the Stats.
    SaveGameState();
    engine::Application::Quit();
  });
}

void GameControl::ShowLeaderBoard() {
  platform::GamesServices* services = platform::GamesServices::Current();
  if (!services) return;
  if (services->IsAuthenticated()) {
    services->ShowLeaderboard();
    return;
  }
  // The answer to a sign-in can come later, so the lambda captures no services pointer and asks
  // for the current one again. A refused sign-in ends quietly.
  services->Authenticate([](bool signedIn) {
    if (!signedIn) return;
    if (platform::GamesServices* signedInServices = platform::GamesServices::Current())
      signedInServices->ShowLeaderboard();
  });
}
