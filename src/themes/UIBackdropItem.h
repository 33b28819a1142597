#pragma once

#include <memory>
#include <string>

#include "engine/core/Object.h"
#include "engine/ui/TextureResource.h"
#include "themes/LockType.h"

namespace engine {
class Texture;
}

// One backdrop of the chooser: its thumbnail, its name and its lock mark.
class UIBackdropItem : public engine::Component {
 public:
  static constexpr const char* kTemplate = "Prefabs/UI_BackdropItem";

  engine::Texture* uiTexture = nullptr;
  std::string textureName;
  engine::Object* uiInviteLockIconGo = nullptr;
  engine::Object* uiNewIconGo = nullptr;
  LOCK_TYPE lockType = LOCK_TYPE::none;

  // A new item under `parent` showing `texture`, named after the backdrop `name`.
  static UIBackdropItem* Create(engine::Object* parent, std::shared_ptr<engine::TextureResource> texture,
                                std::string name);
  void SetTexture(std::shared_ptr<engine::TextureResource> texture);
  void SetLock(LOCK_TYPE kind);
  bool Locked() const { return lockType != LOCK_TYPE::none; }
  void SetNew(bool show);
};
