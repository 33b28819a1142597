/*
 * Builds the list once in OnCreate, marks the shown language on each opening, and applies the
 * marked one on confirming. A tap only moves the mark; nothing is stored before OnConfirmBtn.
 */
#include "dialogs/UISelectLanguage.h"

#include "control/GameSetting.h"
#include "dialogs/UILanguageItem.h"
#include "engine/core/Log.h"
#include "engine/data/Localization.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventListener.h"
#include "engine/ui/Grid.h"
#include "engine/ui/ScrollView.h"

void UISelectLanguage::OnCreate() {
  if (uiConfirmBtn) uiConfirmBtn->onClick.Add([this] { OnConfirmBtn(); });
  if (!uiTable) return;
  for (const std::string& language : engine::Localization::Main().languages()) {
    UILanguageItem* item = UILanguageItem::Create(&uiTable->object(), language, uiOrientation);
    if (!item) continue;
    // The grid orders its cells by name.
    item->object().SetName(std::to_string(100 + itemList.size()));
    engine::EventListener::Get(item->object()).onClick = [this, item](engine::Object&) { SetSelect(item); };
    itemList.push_back(item);
  }
  uiTable->Reposition();
  if (uiScrollview) uiScrollview->ResetPosition();
}

void UISelectLanguage::OnShow() {
  if (uiSelectParentView && uiTable) uiSelectParentView->localPosition = uiTable->object().localPosition;
  const std::string& shown = engine::Localization::Main().language();
  for (UILanguageItem* item : itemList)
    if (item->countryName == shown) {
      SetSelect(item);
      return;
    }
}

void UISelectLanguage::SetSelect(UILanguageItem* item) {
  currentLanguage = item->countryName;
  // The old mark goes before the new one is set, so tapping the marked item again leaves it
  // marked.
  if (selectedItem) selectedItem->SetSelected(false);
  item->SetSelected(true);
  selectedItem = item;
}

void UISelectLanguage::OnConfirmBtn() {
  GameSetting& setting = *GameSetting::Instance();
  engine::Log("GameSetting.Instance.language = " + setting.language());
  engine::Log("currentLanguage = " + currentLanguage);
  // The name is empty while nothing has been marked; confirming then just closes the dialog.
  if (!currentLanguage.empty() && currentLanguage != setting.language()) {
    setting.SetLanguage(currentLanguage);
    engine::Localization::Main().SetLanguage(currentLanguage);
  }
  OnClose();
}
