#pragma once

#include <array>

#include "dialogs/UIDialog.h"

namespace engine {
class Button;
class Object;
}  // namespace engine

// The face-style chooser: two samples, the chosen one framed. A tap stores the style at once;
// Done puts it on the cards.
class UICardFront : public UIDialog {
 public:
  std::array<engine::Object*, 2> uiCardFrontList{};  // style 0, style 1
  engine::Object* uiSelect = nullptr;
  engine::Button* uiDoneBtn = nullptr;

  void OnShow() override;
  void OnLeftCardFrontClick();
  void OnRightCardFrontClick();
  void OnCloseBtn();

 protected:
  void OnCreate() override;

 private:
  void Choose(int style);
  void MoveSelect(int style);
};
