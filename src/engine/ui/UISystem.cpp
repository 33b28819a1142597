#include "engine/ui/UISystem.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Input.h"
#include "engine/core/Scene.h"
#include "engine/core/Screen.h"
#include "engine/data/Localization.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Label.h"
#include "engine/ui/UIRoot.h"

namespace engine {

namespace {

UISystem* current_ = nullptr;

std::string WithSlash(std::string folder) {
  if (!folder.empty() && folder.back() != '/') folder += '/';
  return folder;
}

template <class T>
void Erase(std::vector<T*>& list, T* item) {
  list.erase(std::remove(list.begin(), list.end(), item), list.end());
}

}  // namespace

UISystem::UISystem(Engine& engine, std::string assetsRoot)
    : engine_(engine),
      backend_(engine.backend()),
      assetsRoot_(WithSlash(std::move(assetsRoot))),
      textures_(backend_, assetsRoot_),
      text_(backend_) {
  current_ = this;
  hook_ = engine_.AddEndOfFrameHook([this] { EndOfFrame(); });
  // The roots rescale as the frame begins, so that anchors and layout code see the new shape.
  resizeListener_ = Screen::AddResizeListener([this](Size) { LayOut(); });
  languageListener_ = Localization::Main().AddListener([this] {
    for (Label* label : std::vector<Label*>(labels_)) label->OnLanguageChanged();
  });
  // Whatever the scene built before the UI system existed.
  for (UIRoot* root : SceneManager::FindAll<UIRoot>(false))
    if (root->enabled()) AddRoot(root);
  for (Camera* camera : SceneManager::FindAll<Camera>(false))
    if (camera->enabled()) AddCamera(camera);
  for (Label* label : SceneManager::FindAll<Label>(true)) AddLabel(label);
}

UISystem::~UISystem() {
  engine_.RemoveEndOfFrameHook(hook_);
  Screen::RemoveResizeListener(resizeListener_);
  Localization::Main().RemoveListener(languageListener_);
  for (Label* label : labels_) label->ForgetTextures();
  for (auto& [name, atlas] : atlases_) atlas->Release(backend_);
  if (current_ == this) current_ = nullptr;
}

UISystem* UISystem::current() { return current_; }

void UISystem::Invalidate() {
  if (current_) current_->dirty_ = true;
}

Atlas& UISystem::atlas(const std::string& name) {
  auto& slot = atlases_[name];
  if (!slot) slot = std::make_unique<Atlas>(name, assetsRoot_ + "atlas/" + name);
  return *slot;
}

void UISystem::AddRoot(UIRoot* root) {
  if (std::find(roots_.begin(), roots_.end(), root) == roots_.end()) roots_.push_back(root);
  dirty_ = true;
}

void UISystem::RemoveRoot(UIRoot* root) {
  Erase(roots_, root);
  dirty_ = true;
}

void UISystem::AddCamera(Camera* camera) {
  Erase(cameras_, camera);
  cameras_.push_back(camera);
  dirty_ = true;
}

void UISystem::RemoveCamera(Camera* camera) {
  Erase(cameras_, camera);
  dirty_ = true;
}

float UISystem::orthographicSize() const { return cameras_.empty() ? 1.f : cameras_.back()->orthographicSize(); }

void UISystem::AddLabel(Label* label) {
  if (std::find(labels_.begin(), labels_.end(), label) == labels_.end()) labels_.push_back(label);
}

void UISystem::RemoveLabel(Label* label) { Erase(labels_, label); }

Affine UISystem::ObjectToScreen(const Object& object) {
  float ortho = current_ ? current_->orthographicSize() : 1.f;
  Affine world;
  for (const Object* o = &object; o; o = o->parent()) world = Affine::Local(*o) * world;
  return DrawPass::ScreenMapping(Screen::size(), ortho) * world;
}

void UISystem::LayOut() {
  for (UIRoot* root : roots_) root->LayOut();
  dirty_ = true;
}

void UISystem::EndOfFrame() {
  Size screen = Screen::size();
  float ortho = orthographicSize();
  bool changed = false;
  const auto& events = Input::pointerEvents();
  if (!events.empty()) {
    // The hit areas of the last walk still hold while nothing changed.
    if (dirty_ || draw_.Stale(screen, ortho)) changed = draw_.Walk(roots_, screen, ortho);
    router_.Route(events, draw_);
  }
  // The keys go to the focus after the taps of the same frame, against the widgets they left.
  // The focus looks every frame (a screen that opened or closed moves it), over the last walk
  // while nothing has changed since.
  if (dirty_ || draw_.Stale(screen, ortho)) changed = draw_.Walk(roots_, screen, ortho) || changed;
  focus_.Route(Input::keys(), events, draw_);
  changed = focus_.TakeChanged() || changed;
  if (draw_.Stale(screen, ortho)) changed = draw_.Walk(roots_, screen, ortho) || changed;
  if (!changed && !dirty_) return;
  dirty_ = false;
  draw_.Build(*this, list_);
  focus_.Mark(backend_, draw_, list_);
  backend_.Present(list_);
  engine_.StayAwake();
}

}  // namespace engine
