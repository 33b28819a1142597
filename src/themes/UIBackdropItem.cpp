/*
 * Creates a chooser cell from its template and switches its picture and marks. Create returns null
 * when the template yields no item, which the caller must check; the setters skip parts that are
 * not wired.
 */
#include "themes/UIBackdropItem.h"

#include "engine/core/Scene.h"
#include "engine/ui/Texture.h"

UIBackdropItem* UIBackdropItem::Create(engine::Object* parent, std::shared_ptr<engine::TextureResource> texture,
                                       std::string name) {
  auto* item = engine::Prefabs::Instantiate<UIBackdropItem>(kTemplate, parent);
  if (!item) return nullptr;
  item->object().localScale = {1, 1, 1};
  item->SetTexture(std::move(texture));
  item->textureName = std::move(name);
  return item;
}

void UIBackdropItem::SetTexture(std::shared_ptr<engine::TextureResource> texture) {
  if (uiTexture) uiTexture->SetTexture(std::move(texture));
}

void UIBackdropItem::SetLock(LOCK_TYPE kind) {
  // OnItemClick branches on this field, not on the icon, so both are set together.
  lockType = kind;
  if (uiInviteLockIconGo) uiInviteLockIconGo->SetActive(kind != LOCK_TYPE::none);
}

void UIBackdropItem::SetNew(bool show) {
  if (uiNewIconGo) uiNewIconGo->SetActive(show);
}
