#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {

// A loaded scene: it owns its objects. Besides the loaded scene there is always the scene of
// survivors, the objects kept across scene loads.
class Scene {
 public:
  int index() const { return index_; }  // -1: nothing loaded yet; -2: the survivors
  const std::vector<Object*>& roots() const { return roots_; }

  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;
  ~Scene();

 private:
  friend class Object;
  friend class SceneManager;
  friend class World;
  explicit Scene(int index) : index_(index) {}

  int index_;
  std::vector<std::unique_ptr<Object>> objects_;  // in creation order
  std::vector<Object*> roots_;
};

// Scenes by index. A scene is a build function that creates its objects with Object::Create
// and Prefabs::Instantiate; it runs inside a CreationBatch, so every reference is wired before
// any OnCreate.
class SceneManager {
 public:
  static void Register(int index, std::function<void()> build);
  // Inside a frame the load happens at the end of the frame; outside a frame, at once.
  // The objects that do not survive scene loads get OnDisable and OnDestroy and are freed,
  // then the scene's build function runs. An unknown index logs an error and loads nothing.
  static void Load(int index);
  static int activeIndex();  // -1 before the first load
  static Scene& active();
  static Scene& survivors();

  // Every component of type T in the loaded scene, then among the survivors, depth first in
  // tree order; destroyed objects are left out.
  template <class T>
  static std::vector<T*> FindAll(bool includeInactive) {
    std::vector<T*> out;
    for (Scene* scene : {&active(), &survivors()})
      for (Object* root : scene->roots())
        if (!root->destroyed())
          for (T* t : root->GetComponentsInChildren<T>(includeInactive))
            if (!t->object().destroyed()) out.push_back(t);
    return out;
  }
  template <class T>
  static T* FindFirst(bool includeInactive) {
    auto all = FindAll<T>(includeInactive);
    return all.empty() ? nullptr : all.front();
  }

 private:
  friend class Engine;
  static void RunPendingLoad();  // at the end of the frame
  static void UnloadAll();       // survivors too
};

// Object templates by path ("Prefabs/CardBase"). A build function creates the template's
// objects under `parent` and returns its root.
class Prefabs {
 public:
  using Build = std::function<Object*(Object* parent)>;
  static void Register(std::string path, Build build);
  static bool Has(const std::string& path);
  // Builds the template inside a CreationBatch at `localPosition` under `parent`.
  // An unknown path logs one error line and gives nullptr.
  static Object* Instantiate(const std::string& path, Object* parent, Vec3 localPosition = {});
  // The first component of type T on the new root (nullptr when absent or the path is unknown).
  template <class T>
  static T* Instantiate(const std::string& path, Object* parent, Vec3 localPosition = {}) {
    Object* root = Instantiate(path, parent, localPosition);
    return root ? root->GetComponent<T>() : nullptr;
  }
};

}  // namespace engine
