#pragma once

#include <array>
#include <string>

#include "dialogs/UIDialog.h"

namespace engine {
class Button;
class Label;
}  // namespace engine

// The number-entry dialog of the game menu: the player types a deal number on its keypad (or
// the keyboard's digits) and plays it; an empty, malformed or too large number is answered in
// the dialog itself and deals nothing.
class UIDealNumber : public UIDialog {
 public:
  static constexpr size_t kMaxDigits = 9;  // room for a too-large number to be told off

  engine::Label* uiNumber = nullptr;   // the digits typed so far
  engine::Label* uiProblem = nullptr;  // why the number cannot be played
  std::array<engine::Button*, 10> uiDigitBtn{};
  engine::Button* uiDeleteBtn = nullptr;
  engine::Button* uiPlayBtn = nullptr;
  engine::Button* uiCancelBtn = nullptr;

  const std::string& entered() const { return entered_; }
  void TypeDigit(int digit);
  void DeleteDigit();
  // Deals the number when it reads; otherwise says why and stays open.
  void OnPlayBtn();

 protected:
  void OnCreate() override;
  void OnShow() override;
  void OnFrame() override;

 private:
  void Refresh();

  std::string entered_;
};
