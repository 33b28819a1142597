#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/Singleton.h"
#include "themes/ThemeUnlocks.h"

// The built-in backdrops and which of the lockable ones the player has unlocked.
class DataBackdrop : public platform::Singleton<DataBackdrop> {
 public:
  static constexpr const char* kFolder = "Textures/UI/BG";
  static constexpr const char* kDefault = "BG01";
  // A backdrop's small picture beside it in the folder: its name plus this; never a backdrop.
  static constexpr std::string_view kThumbnailSuffix = "-thumb";

  ThemeUnlocks backDropSave;
  std::vector<std::string> resourcesBackdrop;  // the catalogue, in the folder's order

  // The backdrops among a folder's texture names, in their order: every name but the thumbnails.
  static std::vector<std::string> Catalogue(const std::vector<std::string>& textureNames);

  bool IsInResource(std::string_view textureName) const;
  bool IsUnlocked(std::string_view backDrop) const { return backDropSave.IsUnlocked(backDrop); }
  void UnlockBackdrop(std::string_view backDrop);

 protected:
  void OnCreate() override;
};
