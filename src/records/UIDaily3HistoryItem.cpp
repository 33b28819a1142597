/*
 * Makes a history row from its prefab and updates it later. Number and stripe are set at creation,
 * while date, score and mark go through the same setters the screen uses on each refresh.
 */
#include "records/UIDaily3HistoryItem.h"

#include "engine/core/Scene.h"
#include "engine/ui/Label.h"

UIDaily3HistoryItem* UIDaily3HistoryItem::Create(engine::Object* parent, int no, const std::string& date,
                                                 const std::string& score, bool showIcon, bool showBG) {
  auto* item = engine::Prefabs::Instantiate<UIDaily3HistoryItem>(kTemplate, parent);
  // The caller receives null and stores it as it is, so it must check rows before use.
  if (!item) return nullptr;
  if (item->uiNo) item->uiNo->SetText(std::to_string(no));
  item->SetData(date, score);
  item->ShowIcon(showIcon);
  if (item->uiBGGo) item->uiBGGo->SetActive(showBG);
  return item;
}

void UIDaily3HistoryItem::SetData(const std::string& date, const std::string& score) {
  if (uiDate) uiDate->SetText(date);
  if (uiScore) uiScore->SetText(score);
}

void UIDaily3HistoryItem::ShowIcon(bool show) {
  if (uiIconGo) uiIconGo->SetActive(show);
}
