#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/backend/Backend.h"
#include "engine/core/Math.h"

namespace engine {

// One rasterised copy of a picture. Every drawing of a resource at the same pixel size shares
// one copy; the texture is freed with its last holder.
class RasterCopy {
 public:
  RasterCopy(std::shared_ptr<Backend*> backend, TextureId id) : backend_(std::move(backend)), id_(id) {}
  ~RasterCopy();
  RasterCopy(const RasterCopy&) = delete;
  RasterCopy& operator=(const RasterCopy&) = delete;

  TextureId id() const { return id_; }

 private:
  std::shared_ptr<Backend*> backend_;  // null inside once the backend is gone
  TextureId id_;
};

// A picture by path: a texture resource under the assets folder ("Textures/UI/BG/BG01", an SVG
// or a PNG/JPEG of that name) or an image file loaded from anywhere. An SVG is rasterised at the
// pixel size it is drawn at; an image loads once at its own size.
class TextureResource {
 public:
  // Through the running UI system; null when the file is missing or there is no UI system.
  static std::shared_ptr<TextureResource> Load(const std::string& path);
  static std::shared_ptr<TextureResource> LoadFile(const std::string& file);
  // Every texture of an assets folder ("Textures/UI/BG"), ordered by name.
  static std::vector<std::shared_ptr<TextureResource>> LoadAll(const std::string& folder);

  const std::string& name() const { return name_; }  // the file name without extension: "BG01"
  const std::string& file() const { return file_; }
  Vec2 size() const { return size_; }  // an SVG's width × height; an image's pixels
  // The copy for a drawing `w` × `h` pixels large, to be held while it is drawn; an image's one
  // copy whatever the size. Null when the backend is gone or the file no longer loads.
  std::shared_ptr<RasterCopy> Raster(int w, int h);

  TextureResource(const TextureResource&) = delete;
  TextureResource& operator=(const TextureResource&) = delete;

 private:
  friend class TextureStore;
  TextureResource(std::shared_ptr<Backend*> backend, std::string name, std::string file, bool svg, Vec2 size,
                  std::shared_ptr<RasterCopy> image);

  std::shared_ptr<Backend*> backend_;  // null inside once the backend is gone
  std::string name_, file_;
  bool svg_ = false;
  Vec2 size_;
  std::shared_ptr<RasterCopy> image_;                               // an image's only copy
  std::map<std::pair<int, int>, std::weak_ptr<RasterCopy>> rasters_;  // an SVG's, by pixel size
};

// Loads texture resources and shares each one while it is in use.
class TextureStore {
 public:
  TextureStore(Backend& backend, std::string assetsRoot);
  ~TextureStore();  // resources still held elsewhere no longer touch the backend

  std::shared_ptr<TextureResource> Load(const std::string& path);
  std::shared_ptr<TextureResource> LoadFile(const std::string& file);
  std::vector<std::shared_ptr<TextureResource>> LoadAll(const std::string& folder);
  // The resource of `file` while something holds it, else null; never reads the file.
  std::shared_ptr<TextureResource> Find(const std::string& file) const;
  // `file` as these decoded pixels (a photo scaled off the main thread); shared like any other.
  std::shared_ptr<TextureResource> Adopt(const std::string& file, const Pixels& pixels);
  Backend* backend() const { return *backend_; }

 private:
  std::shared_ptr<TextureResource> Open(const std::string& file);

  std::shared_ptr<Backend*> backend_;
  std::string assetsRoot_;
  std::map<std::string, std::weak_ptr<TextureResource>> open_;
};

}  // namespace engine
