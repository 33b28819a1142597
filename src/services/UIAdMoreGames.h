#pragma once

#include <vector>

#include "dialogs/UIDialog.h"

namespace engine {
class Button;
}
class UIAdGameItem;

// The more-games dialog: every app of the cross-promotion list, installed or not, in list order.
class UIAdMoreGames : public UIDialog {
 public:
  engine::Button* uiConfirm = nullptr;  // closes the dialog
  std::vector<UIAdGameItem*> uiAdGameItems;

  // Item view i shows entry i of the list; a view the list has no entry for is hidden.
  void OnShow() override;
  void OnCloseBtn() { OnClose(); }

 protected:
  void OnCreate() override;
};
