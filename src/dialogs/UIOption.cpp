/*
 * Shows the stored settings as toggles and previews, and writes each change straight back to
 * GameSetting. OnCreate ties the controls to their handlers, and OnShow loads the current values
 * each time the screen opens. Handlers store first and then tell the running game or layout, if
 * there is one, about a change it must act on. Rows with a chooser open a nested dialog, which
 * gets a callback that redraws the matching preview. Messages about a finished rating or
 * invitation refill the list of a chooser that is open at the time.
 */
#include "dialogs/UIOption.h"

#include <fmt/format.h>

#include "control/Announcer.h"
#include "control/GameControl.h"
#include "control/GameSetting.h"
#include "control/Orientation.h"
#include "control/UIControl.h"
#include "dialogs/UISelectLanguage.h"
#include "dialogs/UITipInvite.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/data/Url.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventListener.h"
#include "engine/ui/Grid.h"
#include "engine/ui/Label.h"
#include "engine/ui/PictureRequest.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Texture.h"
#include "engine/ui/Toggle.h"
#include "platform/AppInfo.h"
#include "platform/MessageDefine.h"
#include "platform/Messenger.h"

namespace {

constexpr const char* kBackdropFolder = "Textures/UI/BG/";
constexpr const char* kThumbnail = "-thumb";

// A stored backdrop that names a file of the player's rather than one of the game's own.
bool IsOwnPicture(const std::string& name) { return name.find('/') != std::string::npos; }

}  // namespace

void UIOption::OnCreate() {
  if (uiConfirm) uiConfirm->onClick.Add([this] { OnClose(); });
  // Controls missing from a layout are skipped, so the copies for different displays need not hold
  // the same set.
  auto bind = [this](engine::Toggle* toggle, void (UIOption::*handler)(bool)) {
    if (toggle) toggle->onChange.Add([this, handler](bool on) { (this->*handler)(on); });
  };
  bind(uiSound, &UIOption::OnSoundChange);
  bind(uiDraw3, &UIOption::OnDraw3Change);
  bind(uiHint, &UIOption::OnHintChange);
  bind(uiSpeech, &UIOption::OnSpeechChange);
  bind(uiWinnable, &UIOption::OnWinnableChange);
  bind(uiLeftHand, &UIOption::OnLeftHandChange);
  bind(uiRelax, &UIOption::OnRelaxChange);
  bind(uiFourColour, &UIOption::OnFourColourChange);
  // The index in the array is itself the stored orientation number, so the order of the toggles
  // must not change.
  for (int kind = 0; kind < static_cast<int>(uiOrientation.size()); ++kind)
    if (uiOrientation[kind])
      uiOrientation[kind]->onChange.Add([this, kind](bool on) {
        // The toggle being switched off is ignored; only the one switched on names the new
        // orientation.
        if (on) OnOrientationChange(kind);
      });
  auto tap = [](engine::Object* row, std::function<void()> action) {
    if (row) engine::EventListener::Get(*row).onClick = [action](engine::Object&) { action(); };
  };
  tap(uiBackdropBtn, [this] { OpenChooser(uiBackdrop, &UIOption::SetBackdrop); });
  tap(uiCardBackBtn, [this] { OpenChooser(uiCardBack, &UIOption::SetCardBack); });
  tap(uiCardFrontBtn, [this] { OpenChooser(uiCardFront, &UIOption::SetCardFront); });
  // The language row has no preview to redraw, hence no refresh.
  tap(uiLanguageBtn, [this] { OpenChooser(uiLanguage, nullptr); });
  rateListener_ = platform::Messenger::AddListener<>(platform::MessageDefine::ShowFinishRateMessage,
                                                     [this] { OnFinishMessage(); });
  inviteListener_ = platform::Messenger::AddListener<>(platform::MessageDefine::ShowFinishInviteMessage,
                                                       [this] { OnFinishMessage(); });
}

void UIOption::OnDestroy() {
  // Both listeners capture `this`, so they must be gone before the dialog is; the ids kept in
  // OnCreate identify them.
  platform::Messenger::RemoveListener(platform::MessageDefine::ShowFinishRateMessage, rateListener_);
  platform::Messenger::RemoveListener(platform::MessageDefine::ShowFinishInviteMessage, inviteListener_);
}

void UIOption::OnShow() {
  const GameSetting& setting = *GameSetting::Instance();
  if (uiSound) uiSound->SetValue(setting.sound == 1);
  // The card mode is stored as the number 3 or 1, not as a flag; any value but 3 shows as off.
  if (uiDraw3) uiDraw3->SetValue(setting.cardMode == 3);
  if (uiHint) uiHint->SetValue(setting.hint == 1);
  if (uiWinnable) uiWinnable->SetValue(setting.winnableSignal == 1);
  if (uiSpeech) {
    const bool available = Announcer::SpeechAvailable();
    uiSpeech->object().SetActive(available);
    uiSpeech->SetValue(available && setting.speech == 1);
    if (uiSpeechCaption && available) {
      uiSpeechCaption->SetKey("Speech");
    } else if (uiSpeechCaption) {
      uiSpeechCaption->SetKey("Speech is not available");
      // The longer line takes the switch's room too, keeping its left edge.
      if (!speechCaptionWidened_) {
        uiSpeechCaption->SetWidth(uiSpeechCaption->width() + kSwitchRoom);
        // Widening by 140 adds 70 on each side, so a move of 70 to the right holds the left edge.
        // The flag makes this happen once per dialog; otherwise every opening would add another
        // 140.
        uiSpeechCaption->object().localPosition.x += kSwitchRoom / 2.f;
        speechCaptionWidened_ = true;
      }
    }
  }
  if (uiLeftHand) uiLeftHand->SetValue(setting.leftHanded == 1);
  if (uiRelax) uiRelax->SetValue(setting.relax == 1);
  if (uiFourColour) uiFourColour->SetValue(setting.fourColour == 1);
  const int orientation = setting.orientation();
  // The stored number is used as an index, so it is checked against the array first.
  if (orientation >= 0 && orientation < static_cast<int>(uiOrientation.size()) && uiOrientation[orientation])
    uiOrientation[orientation]->SetValue(true);
  // A chooser that is not in the scene has no row.
  if (uiBackdropBtn) uiBackdropBtn->SetActive(uiBackdrop != nullptr);
  if (uiCardBackBtn) uiCardBackBtn->SetActive(uiCardBack != nullptr);
  if (uiCardFrontBtn) uiCardFrontBtn->SetActive(uiCardFront != nullptr);
  if (uiLanguageBtn) uiLanguageBtn->SetActive(uiLanguage != nullptr);
  // Laid out only after the rows above have been shown or hidden, so that the grid works with the
  // final set.
  if (uiGrid) uiGrid->Reposition();
  SetCardBack();
  SetCardFront();
  SetBackdrop();
  StartRoutine(DoResetScroll());
}

engine::Routine UIOption::DoResetScroll() {
  // The scroll position is reset a frame after the rows were changed, not in the middle of OnShow.
  co_await engine::NextFrame{};
  if (uiScrollview) uiScrollview->ResetPosition();
  if (uiGrid) uiGrid->Reposition();
}

void UIOption::SetCardBack() {
  if (uiCardBackSprite) uiCardBackSprite->SetSpriteName(GameSetting::Instance()->cardback());
}

void UIOption::SetCardFront() {
  if (!uiCardFrontSprite) return;
  // Styles count from 0 and sprite names from 01: style 0 gives "Card-Style-01", style 9 gives
  // "Card-Style-10".
  uiCardFrontSprite->SetSpriteName(fmt::format("Card-Style-{:02d}", GameSetting::Instance()->style() + 1));
}

void UIOption::SetBackdrop() {
  if (!uiBackdropTexture) return;
  const std::string& name = GameSetting::Instance()->backdrop();
  // For one of the game's own, a name such as "Green" tries "Textures/UI/BG/Green-thumb" first and
  // falls back to "Textures/UI/BG/Green" when SetTexture returns false. A name with a slash is
  // taken as a file path and loaded by the routine below.
  if (!IsOwnPicture(name)) {
    // The backdrop's own small picture: the preview never shares a raster with the full screen.
    if (!uiBackdropTexture->SetTexture(kBackdropFolder + name + kThumbnail))
      uiBackdropTexture->SetTexture(kBackdropFolder + name);
    return;
  }
  StartRoutine(DoBackdropFromFile(name));
}

// The path is taken by value because the routine lives on over several frames, while the caller's
// name is a reference into the settings. SetBackdrop has already checked that the preview texture
// exists.
engine::Routine UIOption::DoBackdropFromFile(std::string fullPathName) {
  engine::Log("ChangeBackdropInDataPath fullPathName = " + fullPathName);
  engine::PictureRequest request(fullPathName);
  while (!request.done()) co_await engine::NextFrame{};
  // A picture that cannot be read leaves the preview as it was.
  if (auto picture = request.Take()) uiBackdropTexture->SetTexture(std::move(picture));
}

void UIOption::OpenChooser(UIDialog* chooser, void (UIOption::*refresh)()) {
  // No chooser opens on top of an options screen that is already closing.
  if (!chooser || closing()) return;
  chooser->Show(true, [this, refresh] {
    if (refresh) (this->*refresh)();
  });
}

void UIOption::OnEscapeKeyDown() {
  // The first nested dialog that wants the key gets it and the loop ends, so one press closes one
  // level at most. The casts give the list a single element type.
  for (UIDialog* nested : {uiBackdrop, uiCardBack, uiCardFront, static_cast<UIDialog*>(uiTipInvite),
                           static_cast<UIDialog*>(uiLanguage)})
    if (nested && nested->TakesBackKey()) {
      nested->OnEscapeKeyDown();
      return;
    }
  OnClose();
}

void UIOption::OnFinishMessage() {
  // The broadcast reaches this dialog even while it is hidden; then there is no open list to fill
  // again.
  if (!IsShowing()) return;
  if (uiCardBack && uiCardBack->IsShowing() && refreshCardBack) refreshCardBack();
  if (uiBackdrop && uiBackdrop->IsShowing() && refreshBackdrop) refreshBackdrop();
}

// --- the settings ---

namespace {
// Stores a switch's field only when it changes; true when it did.
bool StoreSwitch(int GameSetting::*field, bool on, int onValue = 1, int offValue = 0) {
  GameSetting& setting = *GameSetting::Instance();
  const int value = on ? onValue : offValue;
  // An equal value skips the save, and the false result tells callers such as OnRelaxChange to
  // leave the game and layout alone.
  if (setting.*field == value) return false;
  setting.*field = value;
  setting.Save();
  return true;
}
}  // namespace

void UIOption::OnSoundChange(bool on) { StoreSwitch(&GameSetting::sound, on); }

void UIOption::OnDraw3Change(bool on) {
  StoreSwitch(&GameSetting::cardMode, on, 3, 1);  // the controller judges the finish again in the new mode
}

void UIOption::OnHintChange(bool on) { StoreSwitch(&GameSetting::hint, on); }

void UIOption::OnWinnableChange(bool on) { StoreSwitch(&GameSetting::winnableSignal, on); }

void UIOption::OnRelaxChange(bool on) {
  // Stops here when nothing changed, so that merely setting the toggle to the stored value does
  // not cost the current game its record.
  if (!StoreSwitch(&GameSetting::relax, on)) return;
  // The game on the table was played partly each way: it counts neither way.
  if (GameControl* control = GameControl::gameControl) control->recordGame = false;
}

void UIOption::OnSpeechChange(bool on) { StoreSwitch(&GameSetting::speech, on); }

void UIOption::OnLeftHandChange(bool on) {
  if (!StoreSwitch(&GameSetting::leftHanded, on)) return;
  // Without a controller the choice is only stored.
  if (UIControl* control = UIControl::uiControl) control->ChangeHandedLayout();
}

void UIOption::OnFourColourChange(bool on) {
  if (!StoreSwitch(&GameSetting::fourColour, on)) return;
  if (GameControl* control = GameControl::gameControl) control->ChangeCardColours();
}

void UIOption::OnOrientationChange(int orientation) {
  GameSetting& setting = *GameSetting::Instance();
  // OnShow switches on the toggle of the stored orientation; should that report a change, it ends
  // here and does not turn the layout.
  if (orientation == setting.orientation()) return;
  setting.SetOrientation(orientation);
  UIControl* control = UIControl::uiControl;
  if (!control) return;
  // Automatic follows the device from now on, starting with the way it is held now.
  if (orientation == Orientation::auto_) control->OnOrientationChange(engine::Screen::deviceOrientation());
  else control->ChangeOrientation(orientation);
}

// --- the buttons ---

std::string UIOption::MyEscapeURL(std::string_view url) {
  // Form-style escaping writes a space as a plus, which mail programs may show literally in a
  // subject. The loop relies on Escape having already turned a real plus into a percent code, as
  // it rewrites every plus it finds.
  std::string escaped = engine::Url::Escape(url);
  std::string out;
  for (char c : escaped) {
    if (c == '+') out += "%20";
    else out += c;
  }
  return out;
}

std::string UIOption::FeedbackLink(std::string_view version, std::string_view device, std::string_view system) {
  const std::string subject = "Solitaire feedback (" + std::string(version) + ", " + std::string(device) + ", " +
                              std::string(system) + ")";
  // Only the subject is escaped; the address goes in as it stands, and the body is left empty for
  // the player to write.
  return std::string("mailto:") + TOLVAREN_FEEDBACK_ADDRESS + "?subject=" + MyEscapeURL(subject) + "&body=";
}

void UIOption::OnContactUsBtn() {
  engine::Engine* engine = engine::Engine::current();
  // The link is opened through the engine's backend, so without a running engine the button does
  // nothing.
  if (!engine) return;
  const platform::AppInfo& app = platform::AppInfo::Get();
  engine::Url::Open(engine->backend(), FeedbackLink(app.version, app.deviceModel, app.systemVersion));
}

void UIOption::OnInviteBtn() {
  GameControl* control = GameControl::gameControl;
  if (!control) return;
  // The invitation lock is never pending in this game, so an invitation goes at once.
  control->SendInvitation();
}

void UIOption::OnQuitBtn() {
  // Quitting is left to the controller's prompt; this dialog does not close itself here.
  if (GameControl* control = GameControl::gameControl) control->PromptQuitGame();
}
