#pragma once

#include <vector>

#include "dialogs/UIDialog.h"
#include "engine/core/Routine.h"

namespace engine {
class Atlas;
class Button;
class Grid;
class Object;
class ScrollView;
}  // namespace engine
class UICardBackItem;

// The card-back chooser: a scrolling grid of the card backs with lock marks and a selection
// frame. A tap stores the choice at once; Done puts it on the cards.
class UICardBack : public UIDialog {
 public:
  engine::ScrollView* uiScrollView = nullptr;
  engine::Grid* uiGrid = nullptr;
  std::vector<UICardBackItem*> itemList;  // catalogue order
  UICardBackItem* currentSelected = nullptr;
  engine::Button* uiDoneBtn = nullptr;
  engine::Object* uiSelect = nullptr;
  engine::Object* uiSelectParent = nullptr;
  engine::Atlas* uiCardBackAtlas = nullptr;

  void OnShow() override;
  void RefreshCardBack() { OnShow(); }
  void OnItemClick(UICardBackItem* item);
  void SetSelect(UICardBackItem* item);
  void OnCloseBtn();

 protected:
  void OnCreate() override;
  void OnStart() override;

 private:
  // A turn during a rewarded video hands the chooser to the other display's copy, which was
  // filled before the unlock.
  void RefreshOtherCopies();
  engine::Routine DoSelect();
};
