#pragma once

#include <filesystem>
#include <vector>

// Where the player keeps pictures, and which of them can be a backdrop.
namespace photo_folder {

// XDG_PICTURES_DIR, else ~/Pictures; empty when neither is known.
std::filesystem::path PicturesFolder();

// The PNG and JPEG files directly in `folder` (".png", ".jpg", ".jpeg" in any case), sorted by
// name regardless of case; folders and hidden files are left out. Empty for a missing folder.
std::vector<std::filesystem::path> ListPhotos(const std::filesystem::path& folder);

}  // namespace photo_folder
