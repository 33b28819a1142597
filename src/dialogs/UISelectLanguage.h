#pragma once

#include <string>
#include <vector>

#include "dialogs/UIDialog.h"

namespace engine {
class Button;
class Grid;
class ScrollView;
}  // namespace engine
class UILanguageItem;

// The language chooser of the options screen: one item per language of the localization
// table, in the table's order; a tap marks one, confirming switches the whole interface to it
// and stores it.
class UISelectLanguage : public UIDialog {
 public:
  engine::Grid* uiTable = nullptr;
  engine::ScrollView* uiScrollview = nullptr;
  engine::Object* uiSelectParentView = nullptr;  // follows the grid each time the chooser opens
  engine::Button* uiConfirmBtn = nullptr;
  std::string currentLanguage;  // the language marked in the list
  std::vector<UILanguageItem*> itemList;
  int uiOrientation = 0;  // 1 for the landscape copy
  UILanguageItem* selectedItem = nullptr;

  // Marks the language the interface shows now (none when the list lacks it).
  void OnShow() override;
  void SetSelect(UILanguageItem* item);
  // The marked language, when it is not already the stored choice, is stored and shown.
  void OnConfirmBtn();

 protected:
  void OnCreate() override;
};
