#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/backend/Backend.h"
#include "engine/core/Math.h"

namespace engine {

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
  // The texture for a drawing `w` × `h` pixels large.
  TextureId Raster(int w, int h);

  ~TextureResource();
  TextureResource(const TextureResource&) = delete;
  TextureResource& operator=(const TextureResource&) = delete;

 private:
  friend class TextureStore;
  TextureResource(std::shared_ptr<Backend*> backend, std::string name, std::string file, bool svg, Vec2 size,
                  TextureId loaded);

  std::shared_ptr<Backend*> backend_;  // null inside once the backend is gone
  std::string name_, file_;
  bool svg_ = false;
  Vec2 size_;
  TextureId texture_ = 0;
  Size rasterSize_;
};

// Loads texture resources and shares each one while it is in use.
class TextureStore {
 public:
  TextureStore(Backend& backend, std::string assetsRoot);
  ~TextureStore();  // resources still held elsewhere no longer touch the backend

  std::shared_ptr<TextureResource> Load(const std::string& path);
  std::shared_ptr<TextureResource> LoadFile(const std::string& file);
  std::vector<std::shared_ptr<TextureResource>> LoadAll(const std::string& folder);

 private:
  std::shared_ptr<TextureResource> Open(const std::string& file);

  std::shared_ptr<Backend*> backend_;
  std::string assetsRoot_;
  std::map<std::string, std::weak_ptr<TextureResource>> open_;
};

}  // namespace engine
