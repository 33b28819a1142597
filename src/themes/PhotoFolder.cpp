/*
 * Finds the pictures folder from the environment and lists the image files in it; an unreadable
 * folder gives an empty list.
 */
#include "themes/PhotoFolder.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <string>

namespace photo_folder {

namespace {

std::string Lower(std::string text) {
  // The unsigned char parameter matters: std::tolower is undefined for negative values, which the
  // bytes of a non-ASCII name can be.
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return char(std::tolower(c)); });
  return text;
}

bool IsPhoto(const std::filesystem::path& file) {
  const std::string ext = Lower(file.extension().string());
  return ext == ".png" || ext == ".jpg" || ext == ".jpeg";
}

}  // namespace

std::filesystem::path PicturesFolder() {
  if (const char* pictures = std::getenv("XDG_PICTURES_DIR"); pictures && *pictures) return pictures;
  if (const char* home = std::getenv("HOME"); home && *home) return std::filesystem::path(home) / "Pictures";
  return {};
}

std::vector<std::filesystem::path> ListPhotos(const std::filesystem::path& folder) {
  std::vector<std::filesystem::path> photos;
  std::error_code error;
  if (folder.empty()) return photos;
  // The error code overloads keep a directory failure from throwing; an error on opening or
  // advancing ends the loop with the photos found so far.
  for (auto it = std::filesystem::directory_iterator(folder, error); !error && it != std::filesystem::directory_iterator();
       it.increment(error)) {
    const std::filesystem::path& file = it->path();
    const std::string name = file.filename().string();
    std::error_code kind;
    if (name.empty() || name.front() == '.' || !it->is_regular_file(kind) || !IsPhoto(file)) continue;
    photos.push_back(file);
  }
  std::sort(photos.begin(), photos.end(), [](const auto& l, const auto& r) {
    const std::string a = l.filename().string(), b = r.filename().string();
    const std::string la = Lower(a), lb = Lower(b);
    // Names that differ only in case fall back to the exact comparison, which fixes their order:
    // "A.png" comes before "a.png".
    return la != lb ? la < lb : a < b;
  });
  return photos;
}

}  // namespace photo_folder
