/*
 * Fills the backdrop catalogue from the texture folder and keeps the unlock record of the lockable
 * ones. OnCreate sets up both, and the later lookups and unlocks work on what it left in memory.
 */
#include "themes/DataBackdrop.h"

#include <algorithm>

#include "control/GameSaveData.h"
#include "engine/ui/TextureResource.h"

namespace {

const std::vector<std::string> kLockable{"BG04", "BG05", "BG06", "BG10", "BG11", "BG12"};

}  // namespace

std::vector<std::string> DataBackdrop::Catalogue(const std::vector<std::string>& textureNames) {
  std::vector<std::string> backdrops;
  for (const std::string& name : textureNames)
    if (!name.ends_with(kThumbnailSuffix)) backdrops.push_back(name);
  return backdrops;
}

void DataBackdrop::OnCreate() {
  backDropSave = ThemeUnlocks::LoadOrBuild("backDropSave", kLockable);
  std::vector<std::string> names;
  for (const auto& texture : engine::TextureResource::LoadAll(kFolder)) names.push_back(texture->name());
  resourcesBackdrop = Catalogue(names);
}

bool DataBackdrop::IsInResource(std::string_view textureName) const {
  return std::find(resourcesBackdrop.begin(), resourcesBackdrop.end(), textureName) != resourcesBackdrop.end();
}

// A name that is not a key of the record makes Unlock return false, and then nothing is written to
// the save.
void DataBackdrop::UnlockBackdrop(std::string_view backDrop) {
  if (backDropSave.Unlock(backDrop)) GameSaveData::Instance()->Save("backDropSave", backDropSave);
}
