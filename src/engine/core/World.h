#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "engine/core/Object.h"

namespace engine {

// Engine-internal: the component lifecycle and the bookkeeping behind Object, Scene and Engine.
// Game code never includes this.
class World {
 public:
  // --- creation ---
  static void Attached(Component* component);  // OnCreate now, or at the end of the batch
  static void BeginBatch();
  static void EndBatch();
  static int SuspendBatches() { return std::exchange(batchDepth_, 0); }  // returns the depth
  static void ResumeBatches(int depth) { batchDepth_ = depth; }

  // --- activity ---
  // Brings OnEnable / OnDisable and the live list up to date with the component's state.
  static void UpdateLive(Component* component);
  static void ActivityChanged(Object* object);  // for the subtree's components

  // --- destruction ---
  static void Destroy(Object* object);
  static void Sweep();                // OnDisable, OnDestroy and free what was destroyed
  static void DestroyScene(Scene& scene);

  // --- what the tree looks like ---
  // Changes whenever an object is created, moved in the tree, activated, deactivated or
  // destroyed, or a component is added, enabled or disabled: a walk of the tree made at one
  // version holds for as long as the version stays.
  static uint64_t structureVersion() { return structureVersion_; }
  static void StructureChanged() { ++structureVersion_; }

  // --- per frame ---
  static void RunStarts();
  // Calls the hook of every started live component that has it; one found to have none of the
  // three leaves the list until it goes live again.
  template <uint8_t kUnused, class F>
  static void ForEachLive(F&& call) {
    for (size_t i = 0; i < live_.size(); ++i) {
      Component* c = live_[i];
      if (!c || !c->started_ || c->object_->destroyed_) continue;
      if ((c->unusedHooks_ & Component::kNoLoopHooks) == Component::kNoLoopHooks)
        RemoveLive(c);
      else if (!(c->unusedHooks_ & kUnused))
        call(c);
    }
  }
  static void PhysicsStep() { ForEachLive<Component::kNoPhysicsStep>([](Component* c) { c->OnPhysicsStep(); }); }
  static void Frame() { ForEachLive<Component::kNoFrame>([](Component* c) { c->OnFrame(); }); }
  static void LateFrame() { ForEachLive<Component::kNoLateFrame>([](Component* c) { c->OnLateFrame(); }); }
  static void ApplicationPause(bool paused);  // every created component of every loaded scene
  static void Compact();                      // drops the holes of the live list

 private:
  static void AddLive(Component* component);
  static void RemoveLive(Component* component);
  static void Forget(const std::vector<Object*>& dying);
  static void MarkDestroyed(Object* object);
  static void CollectFinished(Object* object, std::vector<Object*>& out);  // marks as it goes

  static inline std::vector<Component*> live_;
  static inline size_t liveHoles_ = 0;
  static inline std::vector<Component*> startQueue_;
  static inline std::vector<Component*> pendingCreate_;
  static inline int batchDepth_ = 0;
  static inline std::vector<Object*> pendingDestroy_;
  static inline uint64_t structureVersion_ = 0;
};

}  // namespace engine
