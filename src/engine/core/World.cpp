/*
 * Takes components through creation, enabling, start and destruction. Attached gives a new
 * component its OnCreate at once, or leaves it to the end of the outermost batch; UpdateLive then
 * compares the state it should have with the recorded one and calls OnEnable or OnDisable on a
 * change. Destroy only marks and queues a subtree, and Sweep later runs the callbacks and frees
 * the objects. Callbacks may create or destroy objects, which is why many loops here go by index
 * or over a list swapped out beforehand.
 */
#include "engine/core/World.h"

#include <algorithm>

#include "engine/core/Routines.h"
#include "engine/core/Scene.h"

namespace engine {
namespace {

bool ShouldBeLive(const Component* c, const Object& object) {
  return c->enabled() && !object.destroyed() && object.activeInHierarchy();
}

}  // namespace

// --- creation ---

void World::Attached(Component* component) {
  StructureChanged();
  if (batchDepth_ > 0) {
    pendingCreate_.push_back(component);
    return;
  }
  component->created_ = true;
  component->OnCreate();
  UpdateLive(component);
}

void World::BeginBatch() { ++batchDepth_; }

void World::EndBatch() {
  // Only the outermost batch delivers. Swapping the list out leaves pendingCreate_ free for a new
  // batch that an OnCreate may open.
  if (--batchDepth_ > 0) return;
  std::vector<Component*> batch;
  batch.swap(pendingCreate_);
  // Every OnCreate of the batch runs before any OnEnable, so each sees the others created.
  for (Component* c : batch) {
    if (c->object_->finished_) continue;
    c->created_ = true;
    c->OnCreate();
  }
  for (Component* c : batch)
    if (!c->object_->finished_) UpdateLive(c);
}

// --- activity ---

void World::UpdateLive(Component* c) {
  // A component still waiting for its OnCreate has no live state yet; Attached or EndBatch comes
  // back here once it is created.
  if (!c->created_) return;
  const bool live = ShouldBeLive(c, *c->object_);
  if (live == c->live_) return;
  StructureChanged();
  // Recorded before the callback, so a nested call made from OnEnable or OnDisable compares
  // against the new state.
  c->live_ = live;
  if (live) {
    AddLive(c);
    if (!c->started_) startQueue_.push_back(c);
    c->OnEnable();
  } else {
    RemoveLive(c);
    c->OnDisable();
  }
}

void World::ActivityChanged(Object* object) {
  for (size_t i = 0; i < object->components_.size(); ++i) UpdateLive(object->components_[i].get());
  // An inactive child keeps its subtree inactive whatever happens above it, so the walk stops
  // there.
  for (size_t i = 0; i < object->children_.size(); ++i)
    if (object->children_[i]->active_) ActivityChanged(object->children_[i]);
}

void World::AddLive(Component* c) {
  c->liveIndex_ = static_cast<int>(live_.size());
  live_.push_back(c);
}

void World::RemoveLive(Component* c) {
  if (c->liveIndex_ < 0) return;
  // Leaving a hole keeps the other liveIndex_ values valid. Compact closes it later: with the
  // middle of three entries gone, the last one's index drops from 2 to 1.
  live_[c->liveIndex_] = nullptr;
  c->liveIndex_ = -1;
  ++liveHoles_;
}

void World::Compact() {
  if (liveHoles_ == 0) return;
  live_.erase(std::remove(live_.begin(), live_.end(), nullptr), live_.end());
  for (size_t i = 0; i < live_.size(); ++i) live_[i]->liveIndex_ = static_cast<int>(i);
  liveHoles_ = 0;
}

// --- destruction ---

void World::Destroy(Object* object) {
  // Already marked is not enough to skip: a child moved out from under a destroyed parent is
  // marked but not in any pending subtree, so unloading its scene must still reach it.
  if (object->finished_) return;
  StructureChanged();
  MarkDestroyed(object);
  Routines::StopOwnedWithin(object);
  pendingDestroy_.push_back(object);
}

void World::Sweep() {
  // Callbacks may destroy further objects, which land in the emptied queue and are taken by
  // another turn.
  while (!pendingDestroy_.empty()) {
    std::vector<Object*> roots;
    roots.swap(pendingDestroy_);
    std::vector<Object*> dying;  // tree order, each once
    for (Object* root : roots) CollectFinished(root, dying);
    // Rounds, because OnDisable and OnDestroy may create objects under the dying ones.
    for (size_t done = 0; done < dying.size();) {
      const size_t end = dying.size();
      for (size_t k = done; k < end; ++k) {
        Object* o = dying[k];
        if (!o->destroyed_) Routines::StopOwnedWithin(o);  // moved under a destroyed one since
        o->destroyed_ = true;
      }
      // With destroyed_ set across the round, no component in it should be live, so the OnDisable
      // calls of the round all come before its first OnDestroy.
      for (size_t k = done; k < end; ++k)
        for (size_t i = 0; i < dying[k]->components_.size(); ++i) UpdateLive(dying[k]->components_[i].get());
      for (size_t k = done; k < end; ++k)
        for (size_t i = 0; i < dying[k]->components_.size(); ++i)
          if (dying[k]->components_[i]->created_) dying[k]->components_[i]->OnDestroy();
      for (size_t k = done; k < end; ++k) {
        Object* o = dying[k];
        // Objects already collected are skipped, so this appends only children added since, and
        // they form the next round.
        for (size_t i = 0; i < o->children_.size(); ++i) CollectFinished(o->children_[i], dying);
      }
      done = end;
    }
    // Forget finds objects by binary search, which needs address order; the callbacks are over, so
    // tree order no longer matters.
    std::sort(dying.begin(), dying.end());
    Forget(dying);
  }
}

void World::Forget(const std::vector<Object*>& dying) {
  StructureChanged();
  auto isDying = [&](const Object* o) { return std::binary_search(dying.begin(), dying.end(), o); };
  auto ofDying = [&](const Component* c) { return isDying(c->object_); };
  // ofDying reads the component's object, so both queues are purged before the erase from objects_
  // frees anything.
  std::erase_if(startQueue_, ofDying);
  std::erase_if(pendingCreate_, ofDying);
  for (Object* o : dying) {
    Object* parent = o->parent_;
    // A dying parent goes away with its child list, so only a surviving one needs the entry
    // removed.
    if (parent && !isDying(parent))
      std::erase(parent->children_, o);
  }
  for (Scene* scene : {&SceneManager::active(), &SceneManager::survivors()}) {
    std::erase_if(scene->roots_, isDying);
    std::erase_if(scene->objects_, [&](auto& o) { return isDying(o.get()); });
  }
}

void World::DestroyScene(Scene& scene) {
  for (Object* root : scene.roots_) Destroy(root);
  Sweep();
}

void World::MarkDestroyed(Object* object) {
  object->destroyed_ = true;
  for (Object* child : object->children_) MarkDestroyed(child);
}

void World::CollectFinished(Object* object, std::vector<Object*>& out) {
  if (object->finished_) return;
  // Doubles as a visited mark: an object queued both by itself and through its parent is collected
  // once.
  object->finished_ = true;
  out.push_back(object);
  for (Object* child : object->children_) CollectFinished(child, out);
}

// --- per frame ---

void World::RunStarts() {
  for (size_t i = 0; i < startQueue_.size(); ++i) {
    Component* c = startQueue_[i];
    // Switching off and on before the start can queue a component twice, and the second entry is
    // skipped here. One that is off now is queued again when it next goes live.
    if (!c->live_ || c->started_) continue;
    c->started_ = true;
    c->OnStart();
  }
  startQueue_.clear();
}

void World::ApplicationPause(bool paused) {
  for (Scene* scene : {&SceneManager::active(), &SceneManager::survivors()})
    for (size_t i = 0; i < scene->objects_.size(); ++i) {
      Object* o = scene->objects_[i].get();
      if (o->destroyed_) continue;
      // Components whose OnCreate is still pending are left out.
      for (size_t j = 0; j < o->components_.size(); ++j)
        if (o->components_[j]->created_) o->components_[j]->OnApplicationPause(paused);
    }
}

}  // namespace engine
