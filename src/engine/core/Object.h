#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Routine.h"

namespace engine {

class Component;
class Scene;
class World;

// A scene object: a name, an active flag, a place in the tree, a local transform and components.
// Objects belong to a scene (or to the survivors of scene loads) and are freed at the end of the
// frame in which they are destroyed.
class Object {
 public:
  // --- creation and destruction ---
  // Creates an object under `parent`, or at the root of the active scene.
  static Object* Create(std::string name, Object* parent = nullptr);
  // Marks the object and its subtree for destruction at the end of this frame; its routines end now.
  static void Destroy(Object* object);
  bool destroyed() const { return destroyed_; }
  // Keeps this object's whole tree (from its topmost ancestor) alive across scene loads.
  void SurviveSceneLoad();
  Scene* scene() const { return scene_; }

  // --- identity and activity ---
  const std::string& name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  bool activeSelf() const { return active_; }
  bool activeInHierarchy() const;  // false when this or any ancestor is inactive
  void SetActive(bool active);     // deactivating ends the routines of the subtree

  // --- tree ---
  Object* parent() const { return parent_; }
  const std::vector<Object*>& children() const { return children_; }
  // Moves the object under `parent` (nullptr: a root of its scene); the local transform is kept.
  // Moving it under an object of another scene moves it into that scene.
  void SetParent(Object* parent);
  bool IsChildOf(const Object* ancestor) const;  // true for the object itself
  Object* FindChild(std::string_view name) const;  // direct child by name

  // --- transform (UI units; rotation in degrees about z) ---
  Vec3 localPosition;
  Vec3 localScale{1, 1, 1};
  float localRotation = 0;
  Vec3 WorldPosition() const;
  Vec3 LocalToWorld(Vec3 local) const;
  Vec3 WorldToLocal(Vec3 world) const;
  float WorldScaleX() const;

  // --- components ---
  // Adds a component; its OnCreate runs before this returns, or at the end of the creation
  // batch in progress (templates and scene building), so that every reference is wired first.
  template <class T, class... Args>
  T* AddComponent(Args&&... args) {
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T* raw = component.get();
    Attach(std::move(component));
    return raw;
  }
  template <class T>
  T* GetComponent() const {
    for (auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get())) return t;
    return nullptr;
  }
  // The first component of type T on this object or its nearest ancestor that has one.
  template <class T>
  T* GetComponentInParent() const {
    for (const Object* o = this; o; o = o->parent_)
      if (T* t = o->GetComponent<T>()) return t;
    return nullptr;
  }
  // Every component of type T on this object and its descendants, depth first, in order.
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = true) const {
    std::vector<T*> out;
    CollectComponents(out, includeInactive);
    return out;
  }
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

  // Calls OnMessage(method) on each component until one handles it (clip end events).
  bool SendMessage(std::string_view method);

  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;
  ~Object();

 private:
  friend class Scene;
  friend class SceneManager;
  friend class Component;
  friend class World;
  Object(std::string name, Scene* scene);

  void Attach(std::unique_ptr<Component> component);
  template <class T>
  void CollectComponents(std::vector<T*>& out, bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy()) return;
    for (auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    for (auto* child : children_) child->CollectComponents(out, includeInactive);
  }
  void PropagateActive(bool wasActive);
  void MoveToScene(Scene* scene);

  std::string name_;
  Scene* scene_ = nullptr;
  Object* parent_ = nullptr;
  std::vector<Object*> children_;
  std::vector<std::unique_ptr<Component>> components_;
  bool active_ = true;
  bool destroyed_ = false;
  bool finished_ = false;  // OnDestroy has run; freed with the next sweep
};

// A behaviour attached to an object. The engine calls the hooks below; a component overrides
// the ones it needs.
class Component {
 public:
  virtual ~Component();

  Component() = default;
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;

  Object& object() const { return *object_; }
  bool enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  bool isActiveAndEnabled() const;

  // Starts a routine owned by this component's object: it runs at once up to its first wait
  // and ends when the object is destroyed or deactivated, or when stopped.
  RoutineHandle StartRoutine(Routine routine);
  void StopAllRoutines();

 protected:
  friend class Object;
  friend class Scene;
  friend class SceneManager;
  friend class Engine;
  friend class World;

  // --- lifecycle, in the order the engine calls them ---
  // The per-step and per-frame defaults note that the component has no such hook, so that the
  // loop stops calling it (most components only hold state).
  virtual void OnCreate() {}               // once; every object of a batch is wired first
  virtual void OnEnable() {}               // each time it becomes active and enabled
  virtual void OnStart() {}                // once, before its first active frame
  virtual void OnPhysicsStep() { unusedHooks_ |= kNoPhysicsStep; }  // every fixed step of 0.02 s
  virtual void OnFrame() { unusedHooks_ |= kNoFrame; }               // every frame
  virtual void OnLateFrame() { unusedHooks_ |= kNoLateFrame; }       // every frame, after every OnFrame
  virtual void OnApplicationPause(bool) {} // the application goes to (true) or leaves the background
  virtual void OnDisable() {}              // each time it stops being active and enabled
  virtual void OnDestroy() {}              // once, before it is freed
  // A clip's end event or SendMessage by name; true when handled.
  virtual bool OnMessage(std::string_view method) { return false; }

 private:
  Object* object_ = nullptr;
  bool enabled_ = true;
  bool created_ = false;
  bool started_ = false;
  bool live_ = false;  // last state reported through OnEnable / OnDisable
  static constexpr uint8_t kNoPhysicsStep = 1, kNoFrame = 2, kNoLateFrame = 4, kNoLoopHooks = 7;
  uint8_t unusedHooks_ = 0;  // loop hooks found not overridden
  int liveIndex_ = -1;  // place in the engine's list of live components
};

// The name of a type as text, without namespaces ("GameSetting").
std::string TypeName(const std::type_info& type);
template <class T>
std::string TypeName() { return TypeName(typeid(T)); }

// Groups creations so that OnCreate runs only once every object of the group is wired.
class CreationBatch {
 public:
  CreationBatch();
  ~CreationBatch();
  CreationBatch(const CreationBatch&) = delete;
  CreationBatch& operator=(const CreationBatch&) = delete;
};

// Inside an open batch, components added during its lifetime still run OnCreate at once: a
// manager created on first access must be ready when the access returns.
class ImmediateCreation {
 public:
  ImmediateCreation();
  ~ImmediateCreation();
  ImmediateCreation(const ImmediateCreation&) = delete;
  ImmediateCreation& operator=(const ImmediateCreation&) = delete;

 private:
  int outerDepth_;
};

}  // namespace engine
