#pragma once

#include <string>
#include <vector>

#include "dialogs/UIDialog.h"

namespace engine {
class Button;
class Grid;
class Object;
class ScrollView;
}  // namespace engine

// What the backdrop and card-back choosers share: a scrolling grid of catalogue items with lock
// marks, a selection frame, and what a tap on an item does. A tap stores the choice at once.
template <class Item>
class ThemeChooser : public UIDialog {
 public:
  engine::ScrollView* uiScrollView = nullptr;
  engine::Grid* uiGrid = nullptr;
  std::vector<Item*> itemList;  // catalogue order
  Item* currentSelected = nullptr;
  engine::Button* uiDoneBtn = nullptr;
  engine::Object* uiSelect = nullptr;
  engine::Object* uiSelectParent = nullptr;

  // The stored choice and the unlocks may have changed elsewhere: shown again from them.
  void Refresh() { OnShow(); }
  void OnItemClick(Item* item);
  void SetSelect(Item* item);

 protected:
  // Where an unlock is kept and which setting holds the choice.
  virtual void UnlockItem(const std::string& name) = 0;
  virtual void StoreChoice(const std::string& name) = 0;
  // What the invite offer would unlock: card backs, or backdrops.
  virtual bool InvitesForCardBacks() const = 0;
  void FrameAt(engine::Object* cell);

 private:
  // A turn during a rewarded video hands the chooser to the other display's copy, which was
  // filled before the unlock.
  void RefreshOtherCopies();
};
