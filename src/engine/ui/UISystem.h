#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/backend/Backend.h"
#include "engine/ui/Affine.h"
#include "engine/ui/Atlas.h"
#include "engine/ui/DrawPass.h"
#include "engine/ui/Fonts.h"
#include "engine/ui/InputRouter.h"
#include "engine/ui/KeyboardFocus.h"
#include "engine/ui/TextCache.h"
#include "engine/ui/TextureResource.h"

namespace engine {

class Camera;
class Engine;
class Label;
class UIRoot;

// The UI toolkit of one running engine: the atlases, textures, fonts and text it has made, and
// the end-of-frame hook that routes pointer events and draws. Create one after the engine and
// destroy it before; widgets work without one but nothing is drawn or routed.
class UISystem {
 public:
  // `assetsRoot`: the installed read-only data folder ("…/assets/").
  UISystem(Engine& engine, std::string assetsRoot);
  ~UISystem();
  UISystem(const UISystem&) = delete;
  UISystem& operator=(const UISystem&) = delete;

  static UISystem* current();
  // Something visible changed: the next end of frame draws. Safe without a UI system.
  static void Invalidate();

  Backend& backend() const { return backend_; }
  const std::string& assetsRoot() const { return assetsRoot_; }

  // --- art and text ---
  Atlas& atlas(const std::string& name);  // "cards", "ui": assets/atlas/<name>/
  TextureStore& textures() { return textures_; }
  TextCache& text() { return text_; }
  const Fonts& fonts() const { return fonts_; }

  // --- roots and cameras (registered by their components) ---
  void AddRoot(UIRoot* root);
  void RemoveRoot(UIRoot* root);
  const std::vector<UIRoot*>& roots() const { return roots_; }
  void AddCamera(Camera* camera);
  void RemoveCamera(Camera* camera);
  float orthographicSize() const;  // of the camera enabled last; 1 without one
  void AddLabel(Label* label);  // labels re-text when the language changes
  void RemoveLabel(Label* label);

  // The modal panels on screen at the last frame's end.
  const std::vector<ModalNode>& modals() const { return draw_.modals(); }

  // An object's local units to screen pixels, through the current camera.
  static Affine ObjectToScreen(const Object& object);

  // --- the keyboard ---
  KeyboardFocus& focus() { return focus_; }

  // --- the frame ---
  // Routes this frame's pointer events and keys, then draws if anything changed since the last present.
  void EndOfFrame();
  int walkCount() const { return draw_.walks(); }  // walks of the widget trees so far

 private:
  void LayOut();  // the screen changed size: the roots rescale

  Engine& engine_;
  Backend& backend_;
  std::string assetsRoot_;
  int hook_ = 0;
  int resizeListener_ = 0;
  std::map<std::string, std::unique_ptr<Atlas>> atlases_;
  TextureStore textures_;
  TextCache text_;
  Fonts fonts_;
  std::vector<UIRoot*> roots_;
  std::vector<Camera*> cameras_;
  std::vector<Label*> labels_;
  int languageListener_ = 0;
  DrawList list_;
  DrawPass draw_;
  InputRouter router_;
  KeyboardFocus focus_;
  bool dirty_ = true;
};

}  // namespace engine
