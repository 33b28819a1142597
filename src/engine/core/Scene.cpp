/*
 * Keeps the scene builders, the prefab builders and the two scenes in one registry. Load records
 * the wanted index, and RunPendingLoad destroys the objects of the active scene, puts an empty
 * scene in its place and runs the builder. Both scenes are made on first access, so active and
 * survivors have one to return even before a load.
 */
#include "engine/core/Scene.h"

#include <map>

#include <fmt/format.h>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace engine {
namespace {

constexpr int kNothingLoaded = -1;
constexpr int kSurvivors = -2;

struct Registry {
  std::map<int, std::function<void()>> scenes;
  std::map<std::string, Prefabs::Build, std::less<>> prefabs;
  std::unique_ptr<Scene> active;
  std::unique_ptr<Scene> survivors;
  int pendingLoad = kNothingLoaded;
  bool loadPending = false;
};

Registry& registry() {
  static Registry r;
  return r;
}

}  // namespace

Scene::~Scene() = default;

// --- SceneManager ---

void SceneManager::Register(int index, std::function<void()> build) {
  // Registering an index again replaces its builder.
  registry().scenes[index] = std::move(build);
}

void SceneManager::Load(int index) {
  Registry& r = registry();
  if (!r.scenes.count(index)) {
    LogError(fmt::format("no scene {} to load", index));
    return;
  }
  // A second Load before the pending one has run overwrites the index, so the last request wins.
  r.pendingLoad = index;
  r.loadPending = true;
  if (!Engine::current() || !Engine::current()->inFrame()) RunPendingLoad();
}

void SceneManager::RunPendingLoad() {
  Registry& r = registry();
  if (!r.loadPending) return;
  // Cleared before any callback runs, so a Load made by OnDestroy or by the builder during a frame
  // keeps its request.
  r.loadPending = false;
  // The old objects get their callbacks while their scene is still the active one.
  World::DestroyScene(active());
  r.active.reset(new Scene(r.pendingLoad));
  CreationBatch batch;
  r.scenes[r.pendingLoad]();
}

void SceneManager::UnloadAll() {
  Registry& r = registry();
  r.loadPending = false;
  // OnDestroy may create objects (a manager touched while quitting): a few passes take those.
  for (int pass = 0; pass < 4 && !(active().roots().empty() && survivors().roots().empty()); ++pass) {
    World::DestroyScene(active());
    World::DestroyScene(survivors());
  }
  r.active.reset(new Scene(kNothingLoaded));
}

int SceneManager::activeIndex() { return active().index(); }

Scene& SceneManager::active() {
  Registry& r = registry();
  if (!r.active) r.active.reset(new Scene(kNothingLoaded));
  return *r.active;
}

Scene& SceneManager::survivors() {
  Registry& r = registry();
  if (!r.survivors) r.survivors.reset(new Scene(kSurvivors));
  return *r.survivors;
}

// --- Prefabs ---

void Prefabs::Register(std::string path, Build build) {
  registry().prefabs[std::move(path)] = std::move(build);
}

bool Prefabs::Has(const std::string& path) { return registry().prefabs.count(path) > 0; }

Object* Prefabs::Instantiate(const std::string& path, Object* parent, Vec3 localPosition) {
  auto& prefabs = registry().prefabs;
  auto it = prefabs.find(path);
  if (it == prefabs.end()) {
    LogError("no template at " + path);
    return nullptr;
  }
  CreationBatch batch;
  Object* root = it->second(parent);
  // Set before the batch closes, so OnCreate already sees the position.
  if (root) root->localPosition = localPosition;
  return root;
}

}  // namespace engine
