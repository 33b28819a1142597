#pragma once

#include <string>

#include "engine/core/Object.h"
#include "themes/LockType.h"

namespace engine {
class Sprite;
}

// One card back of the chooser: its sprite, its name and its lock mark.
class UICardBackItem : public engine::Component {
 public:
  static constexpr const char* kTemplate = "Prefabs/UI_CardBackItem";

  engine::Sprite* uiTexture = nullptr;
  std::string textureName;
  engine::Object* uiLockIconGo = nullptr;
  engine::Sprite* uiLockIcon = nullptr;
  engine::Object* uiNewIconGo = nullptr;
  LOCK_TYPE lockType = LOCK_TYPE::none;

  static UICardBackItem* Create(engine::Object* parent);
  void SetTexture(const std::string& name);
  void SetLock(LOCK_TYPE kind);
  bool Locked() const { return lockType != LOCK_TYPE::none; }
  void SetNew(bool show);
};
