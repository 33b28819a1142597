/*
 * Builds the two scenes in code, as object trees whose scripts are wired together through plain
 * pointers. The start-up scene shows a title while its script prepares the managers, and that
 * script then loads the game scene by its index. The game scene is put together from the root
 * outwards: containers first, then the controllers that point to them, then the screens that take
 * the root and those controllers. Launch options travel from registration into the game scene's
 * builder, where each one that is set adds a small object of its own.
 */
#include "control/Scenes.h"

#include "control/DailyLaunch.h"
#include "control/DealLaunch.h"
#include "control/DeviceEvent.h"
#include "control/GameControl.h"
#include "control/HudScene.h"
#include "control/LoginScene.h"
#include "control/RunLanguage.h"
#include "dialogs/DialogScene.h"
#include "dialogs/OptionScene.h"
#include "themes/ThemeScene.h"
#include "control/Announcer.h"
#include "control/SavingNotice.h"
#include "control/TableFocus.h"
#include "control/TableLayout.h"
#include "control/TableOverlays.h"
#include "control/UIControl.h"
#include "records/DailyScreen.h"
#include "engine/core/Scene.h"
#include "engine/ui/Camera.h"
#include "engine/ui/FillScreen.h"
#include "engine/ui/Label.h"
#include "engine/ui/Texture.h"
#include "engine/ui/UIRoot.h"
#include "platform/MessengerHelper.h"
#include "records/RecordsScene.h"
#include "services/MoreGamesScene.h"
#include "table/CardBase.h"
#include "table/CardDebug.h"
#include "table/DealCardsAni.h"
#include "table/TablePrefabs.h"

namespace {

using engine::Object;

// Both scenes open on this picture; in the game scene the controller receives the texture, so it
// can be changed later.
constexpr const char* kFirstBackdrop = "Textures/UI/BG/BG01";

// Returns the root and hands its camera back through `camera`, which must not be null: the
// start-up script and the UI controller each keep that pointer.
Object* BuildUIRoot(engine::Camera** camera) {
  Object* root = Object::Create("UI Root");
  root->AddComponent<engine::UIRoot>();
  *camera = root->AddComponent<engine::Camera>();
  return root;
}

engine::Texture* BuildBackdrop(Object* parent) {
  Object* object = Object::Create("Backdrop", parent);
  auto* backdrop = object->AddComponent<engine::Texture>();
  backdrop->SetFill(engine::Texture::Fill::Cover);
  object->AddComponent<engine::FillScreen>();
  backdrop->SetDepth(-100);
  backdrop->SetTexture(kFirstBackdrop);
  return backdrop;
}

void BuildLoginScene() {
  platform::MessengerHelper::Ensure();
  engine::Camera* camera = nullptr;
  Object* root = BuildUIRoot(&camera);
  BuildBackdrop(root);
  Object* title = Object::Create("Title", root);
  title->localPosition = {0, 300, 0};  // in the sky, clear of the sun
  auto* label = title->AddComponent<engine::Label>();
  label->SetSize(640, 160);
  label->SetFontSize(72);
  label->SetText("Solitaire Tolvaren");
  Object* loading = Object::Create("Loading", root);
  loading->localPosition = {0, 200, 0};
  auto* note = loading->AddComponent<engine::Label>();
  note->SetSize(480, 60);
  note->SetFontSize(36);
  note->SetKey("Loading…");
  // The script lives outside the UI root and reaches the view only through the camera given here;
  // without it FitCamera does nothing.
  Object* script = Object::Create("LoginScene");
  script->AddComponent<LoginScene>()->uiCamera = camera;
}

// The order matters: `control` and `uiControl` are passed by reference to the builders below, so
// both must exist, with their root and containers set, before the first of those runs.
void BuildGameScene(const LaunchOptions& options) {
  engine::Camera* camera = nullptr;
  Object* root = BuildUIRoot(&camera);
  engine::Texture* backdrop = BuildBackdrop(root);
  Object* table = Object::Create("Table", root);
  Object* anchors = Object::Create("Anchors", table);
  Object* cards = Object::Create("Cards", root);
  if (options.debugDeal) Object::Create("CardDebug")->AddComponent<CardDebug>()->isDebugOn = true;

  Object* controlObject = Object::Create("GameControl");
  auto* control = controlObject->AddComponent<GameControl>();
  controlObject->AddComponent<TableFocus>();
  controlObject->AddComponent<Announcer>();
  control->uiRoot = root->GetComponent<engine::UIRoot>();
  control->uiTableGo = table;
  control->uiCardsContainerGo = cards;
  control->uiBackgroud = backdrop;
  control->dealCardAni = Object::Create("DealCardsAni")->AddComponent<DealCardsAni>();
  // Both sets of pile positions are built at load, whatever shape the window has, so the
  // controller holds one for each layout kind.
  control->allCardSlot = BuildPilePositions(anchors, TableLayout::Portrait(), "Portrait");
  control->allCardSlotLandscape = BuildPilePositions(anchors, TableLayout::Landscape(), "Landscape");

  Object* uiControlObject = Object::Create("UIControl");
  auto* uiControl = uiControlObject->AddComponent<UIControl>();
  uiControl->uiCamera = camera;
  uiControl->uiRoot = root->GetComponent<engine::UIRoot>();
  uiControl->deviceEvent = Object::Create("DeviceEvent", uiControlObject)->AddComponent<DeviceEvent>();
  BuildDialogs(root, *control);
  BuildHud(root, *uiControl, *control);
  BuildTableOverlays(*control, root, cards);
  BuildDailyScreens(root, *control, *uiControl);
  // The option screens are built first, as the argument is evaluated before the call, and the
  // theme choosers take their result.
  BuildThemeChoosers(root, *uiControl, BuildOptionScreens(root, *uiControl, *control));
  BuildRecordsScreens(root, *uiControl);
  BuildMoreGames(root, *uiControl);
  BuildSavingNotice(root);
  // Has to stay below the creation of GameControl; started earlier, this language would be
  // replaced by the controller's own choice.
  if (!options.language.empty())
    Object::Create("RunLanguage")->AddComponent<RunLanguage>()->language = options.language;
  // The test is for presence, and the value is read only after it; with both options set, both
  // launch objects are created.
  if (options.daily) Object::Create("DailyLaunch")->AddComponent<DailyLaunch>()->date = *options.daily;
  if (options.deal) Object::Create("DealLaunch")->AddComponent<DealLaunch>()->number = *options.deal;
}

}  // namespace

// The scenes are built later, when they are loaded, so the lambda keeps its own copy of `options`;
// each load of the game scene applies the same options again. The game scene's index comes from
// LoginScene because its routine loads that very number, and the two have to agree.
void RegisterScenes(LaunchOptions options) {
  RegisterTablePrefabs();
  engine::SceneManager::Register(0, BuildLoginScene);
  engine::SceneManager::Register(LoginScene::kGameScene, [options] { BuildGameScene(options); });
}
