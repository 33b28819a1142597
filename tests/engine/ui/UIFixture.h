#pragma once

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include <gtest/gtest.h>
#include <unistd.h>

#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/headless/HeadlessBackend.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Collider.h"

#include "engine/ui/Panel.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/UISystem.h"

namespace engine::test {

// A headless engine with a UI system over a private assets folder, a portrait root and a camera.
class UIWorld {
 public:
  explicit UIWorld(Size screen = {720, 1280}) : backend(screen), engine(backend) {
    // The process id keeps test programs that run side by side apart.
    assets = std::filesystem::temp_directory_path() /
             ("tolvaren-ui-" + std::to_string(::getpid()) + "-" + std::to_string(reinterpret_cast<uintptr_t>(this)));
    std::filesystem::remove_all(assets);
    std::filesystem::create_directories(assets / "atlas" / "test");
    ui = std::make_unique<UISystem>(engine, assets.string());
    rootObject = Object::Create("UI Root");
    root = rootObject->AddComponent<UIRoot>();
    camera = Object::Create("Camera", rootObject)->AddComponent<Camera>();
  }
  ~UIWorld() {
    ui.reset();
    std::filesystem::remove_all(assets);
  }

  void Frame(int count = 1) {
    for (int i = 0; i < count; ++i) engine.Step(1.0 / 60);
  }
  // Frames until every queued input batch (one per frame) has been delivered.
  void Deliver() {
    while (backend.pendingBatches() > 0) Frame();
  }

  // An SVG of `w` × `h` units under the assets folder.
  void WriteSvg(const std::string& relative, int w, int h, const std::string& extra = "") {
    std::filesystem::create_directories((assets / relative).parent_path());
    std::ofstream(assets / relative) << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" << w << "\" height=\"" << h
                                     << "\" " << extra << "><rect width=\"" << w << "\" height=\"" << h
                                     << "\"/></svg>\n";
  }

  Object* Make(const std::string& name, Object* parent = nullptr, Vec3 at = {}) {
    Object* o = Object::Create(name, parent ? parent : rootObject);
    o->localPosition = at;
    return o;
  }

  // A sprite of the test atlas on a new object; `sprite` must have been written first.
  Sprite* MakeSprite(const std::string& name, const std::string& sprite, Object* parent = nullptr, Vec3 at = {}) {
    auto* s = Make(name, parent, at)->AddComponent<Sprite>();
    s->SetAtlas("test");
    s->SetSpriteName(sprite);
    return s;
  }

  // The draw items of the last present whose texture came from `fileSuffix`.
  std::vector<DrawItem> ItemsOf(const std::string& fileSuffix) const {
    std::vector<DrawItem> out;
    for (const auto& item : backend.lastDrawList().items) {
      const auto* t = backend.texture(item.texture);
      if (t && t->path.size() >= fileSuffix.size() &&
          t->path.compare(t->path.size() - fileSuffix.size(), fileSuffix.size(), fileSuffix) == 0)
        out.push_back(item);
    }
    return out;
  }

  std::filesystem::path assets;
  HeadlessBackend backend;
  Engine engine;
  std::unique_ptr<UISystem> ui;
  Object* rootObject = nullptr;
  UIRoot* root = nullptr;
  Camera* camera = nullptr;
};

class UITest : public ::testing::Test, public UIWorld {};

}  // namespace engine::test
