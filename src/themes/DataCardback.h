#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Singleton.h"
#include "themes/ThemeUnlocks.h"

// Which of the lockable card backs the player has unlocked, and the catalogue of card backs.
class DataCardback : public platform::Singleton<DataCardback> {
 public:
  ThemeUnlocks cardBackSave;

  // "Card-Back-BG-01" upward, never 12, ending at the first number `hasSprite` does not know.
  static std::vector<std::string> Catalogue(const std::function<bool(const std::string&)>& hasSprite);

  bool IsUnlocked(std::string_view cardbackName) const { return cardBackSave.IsUnlocked(cardbackName); }
  void UnlockCardback(std::string_view cardbackName);

 protected:
  void OnCreate() override;
};
