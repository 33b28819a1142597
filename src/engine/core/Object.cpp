/*
 * Builds and edits the tree of scene objects, converts between their coordinate spaces, and tells
 * World and Routines what changed. A scene's objects_ list owns its objects, while roots_ and
 * children_ hold plain pointers, so a move between scenes must update both. Changes of activity
 * follow one pattern: record activeInHierarchy, make the change, then let PropagateActive compare
 * and report. Freeing is not done here; Destroy hands the object to World.
 */
#include "engine/core/Object.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cxxabi.h>
#include <numbers>

#include "engine/core/Log.h"
#include "engine/core/Routines.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"

namespace engine {
namespace {

void Erase(std::vector<Object*>& list, Object* object) {
  list.erase(std::remove(list.begin(), list.end(), object), list.end());
}

Vec3 Rotate(Vec3 p, float degrees) {
  if (degrees == 0) return p;
  const float r = degrees * std::numbers::pi_v<float> / 180;
  const float c = std::cos(r), s = std::sin(r);
  return {p.x * c - p.y * s, p.x * s + p.y * c, p.z};
}

// A zero scale has no inverse, so that axis maps to 0 instead of infinity or NaN.
float SafeDivide(float a, float b) { return b == 0 ? 0 : a / b; }

}  // namespace

// --- Object ---

Object::Object(std::string name, Scene* scene) : name_(std::move(name)), scene_(scene) {}

Object::~Object() = default;

Object* Object::Create(std::string name, Object* parent) {
  Scene* scene = parent ? parent->scene_ : &SceneManager::active();
  auto owned = std::unique_ptr<Object>(new Object(std::move(name), scene));
  Object* object = owned.get();
  scene->objects_.push_back(std::move(owned));
  object->parent_ = parent;
  (parent ? parent->children_ : scene->roots_).push_back(object);
  World::StructureChanged();
  return object;
}

void Object::Destroy(Object* object) {
  if (object) World::Destroy(object);
}

void Object::SurviveSceneLoad() {
  Object* root = this;
  while (root->parent_) root = root->parent_;
  Scene* survivors = &SceneManager::survivors();
  if (root->scene_ == survivors) return;
  // Only the topmost object is listed in roots_; its descendants are reached through children_ and
  // follow in MoveToScene.
  Erase(root->scene_->roots_, root);
  survivors->roots_.push_back(root);
  root->MoveToScene(survivors);
}

// Transfers ownership of the whole subtree. The roots_ lists are left to the caller.
void Object::MoveToScene(Scene* scene) {
  if (scene_ != scene) {
    auto& from = scene_->objects_;
    auto it = std::find_if(from.begin(), from.end(), [&](auto& o) { return o.get() == this; });
    if (it != from.end()) {
      // The pointer is moved out before the erase, which would otherwise destroy the object.
      scene->objects_.push_back(std::move(*it));
      from.erase(it);
    }
    scene_ = scene;
  }
  for (Object* child : children_) child->MoveToScene(scene);
}

bool Object::activeInHierarchy() const {
  for (const Object* o = this; o; o = o->parent_)
    if (!o->active_) return false;
  return true;
}

void Object::SetActive(bool active) {
  if (active_ == active) return;
  const bool wasActive = activeInHierarchy();
  active_ = active;
  World::StructureChanged();
  PropagateActive(wasActive);
}

// Compares the effective state, not the object's own flag: switching on a child under an inactive
// parent changes nothing, so nothing is reported.
void Object::PropagateActive(bool wasActive) {
  const bool now = activeInHierarchy();
  if (now == wasActive) return;
  if (!now) Routines::StopOwnedWithin(this);
  World::ActivityChanged(this);
}

void Object::SetParent(Object* parent) {
  if (parent == parent_) return;
  // IsChildOf counts the object itself, so this also rejects making it its own parent. A cycle
  // would make every walk up the tree endless.
  if (parent && parent->IsChildOf(this)) {
    LogError("an object cannot move under its own subtree: " + name_);
    return;
  }
  const bool wasActive = activeInHierarchy();
  World::StructureChanged();
  // Must come before parent_ and scene_ change, since they tell which list holds the object now.
  Erase(parent_ ? parent_->children_ : scene_->roots_, this);
  parent_ = parent;
  if (parent) {
    parent->children_.push_back(this);
    MoveToScene(parent->scene_);
  } else {
    scene_->roots_.push_back(this);
  }
  PropagateActive(wasActive);
}

bool Object::IsChildOf(const Object* ancestor) const {
  for (const Object* o = this; o; o = o->parent_)
    if (o == ancestor) return true;
  return false;
}

Object* Object::FindChild(std::string_view name) const {
  for (Object* child : children_)
    if (child->name_ == name) return child;
  return nullptr;
}

Vec3 Object::LocalToWorld(Vec3 local) const {
  const Vec3 scaled{local.x * localScale.x, local.y * localScale.y, local.z * localScale.z};
  // Scale, then rotation, then position. With scale 2, rotation 90 and position (5, 0), the local
  // point (1, 0) becomes (2, 0), then (0, 2), then (5, 2).
  const Vec3 inParent = Rotate(scaled, localRotation) + localPosition;
  return parent_ ? parent_->LocalToWorld(inParent) : inParent;
}

Vec3 Object::WorldToLocal(Vec3 world) const {
  // Undoes the outermost ancestor first, then this object's steps in reverse: (5, 2) goes back
  // through (0, 2) and (2, 0) to (1, 0).
  const Vec3 inParent = parent_ ? parent_->WorldToLocal(world) : world;
  const Vec3 p = Rotate(inParent - localPosition, -localRotation);
  return {SafeDivide(p.x, localScale.x), SafeDivide(p.y, localScale.y), SafeDivide(p.z, localScale.z)};
}

Vec3 Object::WorldPosition() const { return LocalToWorld({}); }

float Object::WorldScaleX() const {
  float scale = 1;
  for (const Object* o = this; o; o = o->parent_) scale *= o->localScale.x;
  return scale;
}

void Object::Attach(std::unique_ptr<Component> component) {
  Component* raw = component.get();
  // Set before World hears of the component, because OnCreate may run during that call and use
  // object().
  raw->object_ = this;
  components_.push_back(std::move(component));
  World::Attached(raw);
}

bool Object::SendMessage(std::string_view method) {
  // Indexed rather than iterated, because a handler may add a component and so reallocate the
  // vector.
  for (size_t i = 0; i < components_.size(); ++i)
    if (components_[i]->OnMessage(method)) return true;
  return false;
}

// --- Component ---

Component::~Component() = default;

void Component::SetEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  World::StructureChanged();
  World::UpdateLive(this);
}

bool Component::isActiveAndEnabled() const {
  return enabled_ && !object_->destroyed() && object_->activeInHierarchy();
}

// On an inactive or destroyed object the routine is dropped and an empty handle returned. The
// component is passed as the starter so that StopAllRoutines can find its routines.
RoutineHandle Component::StartRoutine(Routine routine) {
  if (object_->destroyed() || !object_->activeInHierarchy()) {
    LogWarning("a routine cannot start on the inactive object " + object_->name());
    return {};
  }
  return Routines::Start(std::move(routine), object_, Routines::Clock::Game, this);
}

void Component::StopAllRoutines() { Routines::StopStartedBy(this); }

// --- TypeName, CreationBatch ---

std::string TypeName(const std::type_info& type) {
  int status = 0;
  char* demangled = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
  std::string name = status == 0 && demangled ? demangled : type.name();
  // The demangler allocates with malloc, so the caller frees; null after a failure is fine.
  std::free(demangled);
  // Only the namespaces of the outer name go; template arguments keep theirs.
  const size_t templateStart = name.find('<');
  // Searches backward from the first '<', so engine::Pool<game::Card> becomes Pool<game::Card>.
  // Without a '<' the search covers the whole name.
  const size_t lastScope = name.rfind("::", templateStart);
  if (lastScope != std::string::npos) name.erase(0, lastScope + 2);
  return name;
}

CreationBatch::CreationBatch() { World::BeginBatch(); }
CreationBatch::~CreationBatch() { World::EndBatch(); }

// Keeps what SuspendBatches returned and hands it back on destruction, so the outer batch can go
// on.
ImmediateCreation::ImmediateCreation() : outerDepth_(World::SuspendBatches()) {}
ImmediateCreation::~ImmediateCreation() { World::ResumeBatches(outerDepth_); }

}  // namespace engine
