#pragma once

#include <vector>

#include "dialogs/UIDialog.h"

namespace engine {
class Button;
}

// The daily calendar's help: pages turned round in either direction, the page kept between
// openings.
class UIDailyInfo : public UIDialog {
 public:
  std::vector<engine::Object*> uiPageList;
  engine::Button* uiPagePrevBtn = nullptr;
  engine::Button* uiPageNextBtn = nullptr;
  engine::Button* uiConfirmBtn = nullptr;
  int pageIndex = 0;

  void OnShow() override;
  void OnPrevPage();
  void OnNextPage();

 protected:
  void OnCreate() override;

 private:
  void ShowPage();
};
