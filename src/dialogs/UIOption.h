#pragma once

#include <array>
#include <string>
#include <string_view>

#include "dialogs/UIDialog.h"
#include "engine/core/Routine.h"

namespace engine {
class Button;
class Grid;
class Label;
class Object;
class ScrollView;
class Sprite;
class Texture;
class Toggle;
}  // namespace engine
class UISelectLanguage;
class UITipInvite;

// The options screen: the settings as toggles, previews of the chosen backdrop, card back and
// face that open their choosers, the language chooser, feedback, invite and quit. Every change
// is stored at once; there is no cancel. One copy per display.
class UIOption : public UIDialog {
 public:
  engine::Button* uiConfirm = nullptr;
  engine::Toggle* uiSound = nullptr;
  engine::Toggle* uiDraw3 = nullptr;
  engine::Toggle* uiHint = nullptr;
  engine::Toggle* uiLeftHand = nullptr;
  engine::Toggle* uiRelax = nullptr;
  // Without a speech service on the machine the row says so and has no switch.
  engine::Toggle* uiSpeech = nullptr;
  engine::Label* uiSpeechCaption = nullptr;
  static constexpr int kSwitchRoom = 140;  // what a row's switch takes from its caption
  engine::Toggle* uiFourColour = nullptr;
  engine::Toggle* uiWinnable = nullptr;  // the top bar's mark: can the game still be won
  std::array<engine::Toggle*, 3> uiOrientation{};  // portrait, landscape, automatic: one is on
  engine::Object* uiBackdropBtn = nullptr;
  engine::Object* uiCardBackBtn = nullptr;
  engine::Object* uiCardFrontBtn = nullptr;
  engine::Object* uiLanguageBtn = nullptr;
  // The nested choosers; a null one hides its row.
  UIDialog* uiBackdrop = nullptr;
  UIDialog* uiCardBack = nullptr;
  UIDialog* uiCardFront = nullptr;
  UISelectLanguage* uiLanguage = nullptr;
  UITipInvite* uiTipInvite = nullptr;
  engine::Sprite* uiCardBackSprite = nullptr;
  engine::Sprite* uiCardFrontSprite = nullptr;
  engine::Texture* uiBackdropTexture = nullptr;
  engine::ScrollView* uiScrollview = nullptr;
  engine::Grid* uiGrid = nullptr;
  // Fills the list of an open backdrop or card back chooser again after a lock was lifted.
  platform::Callback<> refreshBackdrop, refreshCardBack;

  void OnShow() override;
  void SetCardBack();
  void SetCardFront();
  void SetBackdrop();
  // The innermost open chooser takes the back key first.
  void OnEscapeKeyDown() override;

  // 0 portrait, 1 landscape, 2 follow the device.
  void OnOrientationChange(int orientation);
  void OnContactUsBtn();
  void OnInviteBtn();
  void OnQuitBtn();

  // The URL escape with every space as "%20".
  static std::string MyEscapeURL(std::string_view url);
  // The feedback mail link for this version, device and system.
  static std::string FeedbackLink(std::string_view version, std::string_view device, std::string_view system);

 protected:
  void OnCreate() override;
  void OnDestroy() override;

 private:
  void OnSoundChange(bool on);
  void OnDraw3Change(bool on);
  void OnHintChange(bool on);
  void OnRelaxChange(bool on);
  void OnSpeechChange(bool on);
  void OnWinnableChange(bool on);
  void OnLeftHandChange(bool on);
  void OnFourColourChange(bool on);
  void OpenChooser(UIDialog* chooser, void (UIOption::*refresh)());
  void OnFinishMessage();
  engine::Routine DoResetScroll();
  bool speechCaptionWidened_ = false;
  engine::Routine DoBackdropFromFile(std::string fullPathName);

  int rateListener_ = 0, inviteListener_ = 0;
};
