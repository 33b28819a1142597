#pragma once

#include <vector>

#include "dialogs/UIDialog.h"
#include "engine/core/Routine.h"

namespace engine {
class Button;
class Grid;
class Object;
class ScrollView;
}  // namespace engine
class UIBackdropItem;

// The backdrop chooser: a scrolling grid of the built-in backdrops' thumbnails with lock marks
// and a selection frame. A tap stores the choice at once; Done puts it on the table.
class UIBackdrop : public UIDialog {
 public:
  engine::ScrollView* uiScrollView = nullptr;
  engine::Grid* uiGrid = nullptr;
  std::vector<UIBackdropItem*> itemList;  // catalogue order
  UIBackdropItem* currentSelected = nullptr;
  engine::Button* uiDoneBtn = nullptr;
  engine::Object* uiSelect = nullptr;
  engine::Object* uiSelectParent = nullptr;

  void OnShow() override;
  void RefreshBackdrop() { OnShow(); }
  void OnItemClick(UIBackdropItem* item);
  void SetSelect(UIBackdropItem* item);
  void OnCloseBtn();

 protected:
  void OnCreate() override;

 private:
  // A turn during a rewarded video hands the chooser to the other display's copy, which was
  // filled before the unlock.
  void RefreshOtherCopies();
  engine::Routine DoShow();
};
