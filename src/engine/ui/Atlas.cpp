/*
 * Finds sprite files in one folder and turns them into textures on demand. The first lookup lists
 * the folder, the first lookup of a sprite reads its size and borders, and Frame loads its
 * texture. Results and failures stay in the sprite's entry, so files added after the listing go
 * unseen, and a sprite holds one texture, for the scale last asked.
 */
#include "engine/ui/Atlas.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>

#include "engine/core/Log.h"
#include "engine/ui/UISystem.h"

namespace engine {

Atlas::Atlas(std::string name, std::string folder) : name_(std::move(name)), folder_(std::move(folder)) {}

Atlas* Atlas::Get(const std::string& name) {
  auto* ui = UISystem::current();
  return ui ? &ui->atlas(name) : nullptr;
}

void Atlas::Scan() {
  scanned_ = true;
  std::error_code error;
  for (const auto& file : std::filesystem::directory_iterator(folder_, error)) {
    const auto& path = file.path();
    std::string ext = path.extension().string();
    if (ext != ".svg" && ext != ".png") continue;
    std::string name = path.stem().string();
    float scale = 1;
    if (ext == ".png") {
      // "Name@2x": the PNG holds two pixels per UI unit.
      size_t at = name.rfind('@');
      // Needs at least one character between "@" and "x": "Card@2x" becomes "Card" at scale 2,
      // while "Card@x" keeps its whole name.
      if (at != std::string::npos && name.size() > at + 2 && name.back() == 'x') {
        float s = std::strtof(name.c_str() + at + 1, nullptr);
        if (s > 0) {
          scale = s;
          name.resize(at);
        }
      }
    }
    auto found = entries_.find(name);
    // The listing comes in no set order, so an SVG met after its PNG overwrites the entry below.
    if (found != entries_.end() && ext == ".png") continue;  // the SVG wins over a PNG of the same name
    Entry& entry = entries_[name];
    entry.path = path.string();
    entry.pngScale = scale;
  }
  if (error) Log("Atlas '" + name_ + "': no folder " + folder_);
}

Atlas::Entry* Atlas::Find(const std::string& sprite) {
  if (!scanned_) Scan();
  auto it = entries_.find(sprite);
  if (it == entries_.end()) return nullptr;
  Entry& entry = it->second;
  if (!entry.infoRead) {
    // Set before reading, so an unreadable file is tried and logged once.
    entry.infoRead = true;
    auto info = ReadImageInfo(entry.path, entry.pngScale);
    if (info) {
      entry.info = *info;
    } else {
      entry.unreadable = true;
      Log("Atlas '" + name_ + "': cannot read " + entry.path);
    }
  }
  return &entry;
}

bool Atlas::Has(const std::string& sprite) {
  if (!scanned_) Scan();
  return entries_.count(sprite) > 0;
}

const ImageInfo* Atlas::Info(const std::string& sprite) {
  Entry* entry = Find(sprite);
  return entry && !entry->unreadable ? &entry->info : nullptr;
}

// The result points into the entry: a call with another scale, or Release, frees its texture and
// rewrites it.
const SpriteFrame* Atlas::Frame(const std::string& sprite, float pixelsPerUnit, Backend& backend) {
  Entry* entry = Find(sprite);
  if (!entry || entry->unreadable) return nullptr;
  // Made (or already failed) at this scale: a failure is not retried every frame.
  if (entry->scale == pixelsPerUnit) return entry->frame.texture ? &entry->frame : nullptr;

  if (entry->frame.texture) backend.FreeTexture(entry->frame.texture);
  entry->frame = {};
  entry->scale = pixelsPerUnit;
  // Rounded to the nearest pixel, at least 1: 33 units at 1.5 pixels per unit make 50.
  int w = std::max(1, static_cast<int>(std::lround(entry->info.size.x * pixelsPerUnit)));
  int h = std::max(1, static_cast<int>(std::lround(entry->info.size.y * pixelsPerUnit)));
  ++rasterisations_;
  // Only an SVG asks for w × h; a PNG passes zeros, so the real pixel size is read back below.
  TextureId texture = entry->info.svg ? backend.LoadImage(entry->path, w, h) : backend.LoadImage(entry->path, 0, 0);
  if (!texture) {
    Log("Atlas '" + name_ + "': cannot load " + entry->path);
    return nullptr;
  }
  entry->frame = {texture, backend.TextureSize(texture), entry->info.size, entry->info.border};
  return &entry->frame;
}

void Atlas::Release(Backend& backend) {
  for (auto& [name, entry] : entries_) {
    if (entry.frame.texture) backend.FreeTexture(entry.frame.texture);
    entry.frame = {};
    // Zero matches no real pixel scale, so the next Frame loads again, even where loading had
    // failed.
    entry.scale = 0;
  }
}

}  // namespace engine
