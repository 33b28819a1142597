/*
 * Opens pictures by file and shares them through weak references, so a resource lives as long as
 * its holders. The static loaders forward to the running UI system's store, whose paths lead to
 * Open, where an SVG only has its size read and an image is decoded at once. Raster later supplies
 * the texture to draw. Store, resources and copies share one pointer to the backend pointer, which
 * lets the store cut them all off together.
 */
#include "engine/ui/TextureResource.h"

#include <algorithm>
#include <filesystem>
#include <set>

#include "engine/core/Log.h"
#include "engine/ui/ImageInfo.h"
#include "engine/ui/UISystem.h"

namespace engine {

namespace {

// The order is the search order in Load, so an SVG comes first. The comparison is case-sensitive:
// ".PNG" does not match.
constexpr const char* kExtensions[] = {".svg", ".png", ".jpg", ".jpeg"};

bool IsPicture(const std::filesystem::path& path) {
  std::string ext = path.extension().string();
  return std::any_of(std::begin(kExtensions), std::end(kExtensions), [&](const char* e) { return ext == e; });
}

}  // namespace

std::shared_ptr<TextureResource> TextureResource::Load(const std::string& path) {
  auto* ui = UISystem::current();
  return ui ? ui->textures().Load(path) : nullptr;
}

std::shared_ptr<TextureResource> TextureResource::LoadFile(const std::string& file) {
  auto* ui = UISystem::current();
  return ui ? ui->textures().LoadFile(file) : nullptr;
}

std::vector<std::shared_ptr<TextureResource>> TextureResource::LoadAll(const std::string& folder) {
  auto* ui = UISystem::current();
  return ui ? ui->textures().LoadAll(folder) : std::vector<std::shared_ptr<TextureResource>>{};
}

RasterCopy::~RasterCopy() {
  // The inner pointer is null once the store is destroyed; the texture is then left alone.
  if (id_ && *backend_) (*backend_)->FreeTexture(id_);
}

TextureResource::TextureResource(std::shared_ptr<Backend*> backend, std::string name, std::string file, bool svg,
                                 Vec2 size, std::shared_ptr<RasterCopy> image)
    : backend_(std::move(backend)), name_(std::move(name)), file_(std::move(file)), svg_(svg), size_(size),
      image_(std::move(image)) {}

std::shared_ptr<RasterCopy> TextureResource::Raster(int w, int h) {
  Backend* backend = *backend_;
  if (!backend) return nullptr;
  if (!svg_) return image_;
  // Must come before the slot below is made: a new slot is empty, counts as expired and would be
  // swept away with the rest.
  std::erase_if(rasters_, [](const auto& entry) { return entry.second.expired(); });
  // Sizes below 1 are raised to 1, so a box that rounds to zero still gets a texture.
  auto& slot = rasters_[{std::max(1, w), std::max(1, h)}];
  if (auto shared = slot.lock()) return shared;
  TextureId id = backend->LoadImage(file_, std::max(1, w), std::max(1, h));
  if (!id) return nullptr;
  auto made = std::make_shared<RasterCopy>(backend_, id);
  slot = made;
  return made;
}

TextureStore::TextureStore(Backend& backend, std::string assetsRoot)
    : backend_(std::make_shared<Backend*>(&backend)), assetsRoot_(std::move(assetsRoot)) {}

TextureStore::~TextureStore() { *backend_ = nullptr; }

std::shared_ptr<TextureResource> TextureStore::Open(const std::string& file) {
  // The key is the exact string, so two spellings of one path give two resources. After a failure
  // the slot stays empty and the next call tries again.
  auto& slot = open_[file];
  if (auto shared = slot.lock()) return shared;
  std::filesystem::path path(file);
  std::string name = path.stem().string();
  std::shared_ptr<TextureResource> made;
  if (path.extension() == ".svg") {
    auto info = ReadImageInfo(file);
    if (!info) {
      Log("Texture unreadable: " + file);
      return nullptr;
    }
    // The constructor is private and open to this class as a friend, which std::make_shared could
    // not use.
    made.reset(new TextureResource(backend_, name, file, true, info->size, nullptr));
  } else {
    Backend& backend = **backend_;
    TextureId id = backend.LoadImage(file, 0, 0);
    if (!id) {
      Log("Texture unreadable: " + file);
      return nullptr;
    }
    Size s = backend.TextureSize(id);
    // An image's copy is owned by the resource and lasts as long as it does, while an SVG holds
    // its copies only weakly.
    made.reset(new TextureResource(backend_, name, file, false, {float(s.w), float(s.h)},
                                   std::make_shared<RasterCopy>(backend_, id)));
  }
  slot = made;
  return made;
}

std::shared_ptr<TextureResource> TextureStore::Load(const std::string& path) {
  std::error_code error;
  for (const char* ext : kExtensions) {
    // No separator is added, so the root must end with one unless the path starts with it.
    std::string file = assetsRoot_ + path + ext;
    // The first file that exists decides: if it is unreadable the result is null, and later
    // extensions are not tried.
    if (std::filesystem::is_regular_file(file, error)) return Open(file);
  }
  return nullptr;
}

std::shared_ptr<TextureResource> TextureStore::LoadFile(const std::string& file) {
  std::error_code error;
  if (!std::filesystem::is_regular_file(file, error)) return nullptr;
  return Open(file);
}

std::shared_ptr<TextureResource> TextureStore::Find(const std::string& file) const {
  // Uses find rather than the index operator, so a lookup adds no empty slot.
  auto it = open_.find(file);
  return it == open_.end() ? nullptr : it->second.lock();
}

std::shared_ptr<TextureResource> TextureStore::Adopt(const std::string& file, const Pixels& pixels) {
  Backend* backend = *backend_;
  if (!backend) return nullptr;
  TextureId id = backend->CreateTexture(pixels.w, pixels.h, pixels.rgba.data());
  if (!id) return nullptr;
  std::shared_ptr<TextureResource> made(new TextureResource(backend_, std::filesystem::path(file).stem().string(), file,
                                                            false, {float(pixels.w), float(pixels.h)},
                                                            std::make_shared<RasterCopy>(backend_, id)));
  // Replaces any earlier entry: later lookups get this resource, while holders of the old one keep
  // theirs.
  open_[file] = made;
  return made;
}

std::vector<std::shared_ptr<TextureResource>> TextureStore::LoadAll(const std::string& folder) {
  // One texture per name, in name order; an SVG wins over a picture of the same name.
  std::set<std::string> names;
  std::error_code error;
  // With the error code, a missing folder yields an empty list instead of throwing. BG01.svg and
  // BG01.png both add "BG01", which the set keeps once.
  for (const auto& entry : std::filesystem::directory_iterator(assetsRoot_ + folder, error))
    if (entry.is_regular_file(error) && IsPicture(entry.path())) names.insert(entry.path().stem().string());
  std::vector<std::shared_ptr<TextureResource>> out;
  for (const auto& name : names)
    if (auto texture = Load(folder + "/" + name)) out.push_back(std::move(texture));
  return out;
}

}  // namespace engine
