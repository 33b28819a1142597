#pragma once

#include <optional>
#include <string>

#include "engine/core/Object.h"
#include "services/AdGame.h"

namespace engine {
class Button;
class Label;
class Texture;
}  // namespace engine

// One app of the more-games dialog: its icon, name and description; a tap opens its store page.
class UIAdGameItem : public engine::Component {
 public:
  engine::Texture* mAppIcon = nullptr;
  engine::Label* mAppName = nullptr;
  engine::Label* mAppdesc = nullptr;
  engine::Button* mAdGameItemButton = nullptr;
  // A copy of the entry shown: the list may be refreshed while the dialog is open.
  std::optional<AdGame> mAdGame;

  // None hides the view; an entry shows its icon ("Ads/" + package id), name and description.
  void UpdateState(const AdGame* adGame);
  // The store page of the entry shown, with a referrer naming this game.
  void OnClick();
  static std::string StoreLink(const std::string& appId);

 protected:
  void OnCreate() override;
};
