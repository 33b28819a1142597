/*
 * Makes a score-board row from its prefab and writes its labels. Create does not fill the row, so
 * the owner empties and numbers it; SetData and SetEmpty later replace date, score and mark but
 * leave the number.
 */
#include "records/UIDaily2Item.h"

#include "engine/core/Scene.h"
#include "engine/ui/Label.h"

UIDaily2Item* UIDaily2Item::Create(engine::Object* parent) {
  return engine::Prefabs::Instantiate<UIDaily2Item>(kTemplate, parent);
}

void UIDaily2Item::SetEmpty() {
  if (uiDate) uiDate->SetText("--");
  if (uiScore) uiScore->SetText("--");
  if (uiBestGo) uiBestGo->SetActive(false);
}

void UIDaily2Item::SetNum(int num) {
  if (uiIndex) uiIndex->SetText(std::to_string(num));
}

void UIDaily2Item::SetData(const std::string& date, int score, bool best) {
  if (uiDate) uiDate->SetText(date);
  if (uiScore) uiScore->SetText(std::to_string(score));
  if (uiBestGo) uiBestGo->SetActive(best);
}
