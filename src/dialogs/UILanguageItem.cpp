/*
 * Makes one row of the language list from a prefab, unmarked at first; the owner of the list moves
 * the mark with SetSelected.
 */
#include "dialogs/UILanguageItem.h"

#include "dialogs/UIConstantString.h"
#include "engine/core/Scene.h"
#include "engine/ui/Label.h"

UILanguageItem* UILanguageItem::Create(engine::Object* parent, const std::string& country, int orientation) {
  auto* item = engine::Prefabs::Instantiate<UILanguageItem>(orientation == 1 ? kTemplateHorizontal : kTemplate, parent);
  if (!item) return nullptr;
  // The template's own offset and scale are dropped, so only the parent and its layout place the
  // row.
  item->object().localPosition = {};
  item->object().localScale = {1, 1, 1};
  item->SetLanguage(country);
  item->SetSelected(false);
  return item;
}

void UILanguageItem::SetLanguage(const std::string& country) {
  countryName = country;
  if (uiCountry) uiCountry->SetText(UIConstantString::GetCountyLanguage(country));
}

void UILanguageItem::SetSelected(bool select) {
  if (uiSelectedGo) uiSelectedGo->SetActive(select);
}
