/*
 * Creates card-back items from their prefab and keeps the name and lock kind that the chooser
 * reads back. Both are recorded even when the widget that would show them is null.
 */
#include "themes/UICardBackItem.h"

#include "engine/core/Scene.h"
#include "engine/ui/Sprite.h"

UICardBackItem* UICardBackItem::Create(engine::Object* parent) {
  auto* item = engine::Prefabs::Instantiate<UICardBackItem>(kTemplate, parent);
  if (item) item->object().localScale = {1, 1, 1};
  return item;
}

void UICardBackItem::SetTexture(const std::string& name) {
  textureName = name;
  if (uiTexture) uiTexture->SetSpriteName(name);
}

void UICardBackItem::SetLock(LOCK_TYPE kind) {
  lockType = kind;
  if (uiLockIconGo) uiLockIconGo->SetActive(kind != LOCK_TYPE::none);
  // Under none the icon is hidden, so its old sprite name may stay.
  if (uiLockIcon && kind != LOCK_TYPE::none)
    uiLockIcon->SetSpriteName(kind == LOCK_TYPE::invite_lock ? "Card-Lock2" : "Card-Lock");
}

void UICardBackItem::SetNew(bool show) {
  if (uiNewIconGo) uiNewIconGo->SetActive(show);
}
