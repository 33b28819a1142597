#pragma once

#include <mutex>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"

namespace platform {

// Lets a test that runs many games in one process start over after the engine's Shutdown:
// every manager type forgets its instance and its quitting flag.
class Singletons {
 public:
  static void ForgetAll();

 private:
  template <class T>
  friend class Singleton;
  static void Register(void (*forget)());
};

// The base of every manager: one instance per type, found in the loaded scenes or created on
// first access on its own object "(singleton) <type>", which survives scene loads. The
// manager's creation work (OnCreate) runs inside that first access. Once an instance has been
// destroyed the type stays gone for the rest of the run, so nothing is re-created while the
// application shuts down.
template <class T>
class Singleton : public engine::Component {
 public:
  static T* Instance() {
    if (instance_ && !quitting_) return instance_;  // the common case, without building the name
    static const bool registered = (Singletons::Register(&Forget), true);
    (void)registered;
    const std::string name = engine::TypeName<T>();
    if (quitting_) {
      engine::Log("[Singleton] Instance '" + name +
                  "' already destroyed on application quit. Won't create again - returning null.");
      return nullptr;
    }
    std::lock_guard lock(mutex());
    if (instance_) return instance_;

    auto found = engine::SceneManager::FindAll<T>(true);
    if (found.size() > 1) {
      instance_ = found.front();
      engine::Log("[Singleton] Something went really wrong  - there should never be more than 1 "
                  "singleton! Reopenning the scene might fix it.");
      return instance_;
    }
    if (found.empty()) {
      // The manager is ready when the first access returns, even inside a scene's build.
      engine::ImmediateCreation now;
      engine::Object* object = engine::Object::Create("(singleton) " + name);
      object->SurviveSceneLoad();
      instance_ = object->AddComponent<T>();
      engine::Log("[Singleton] An instance of " + name + " is needed in the scene, so '" +
                  object->name() + "' was created and survives scene loads.");
    } else {
      instance_ = found.front();
      engine::Log("[Singleton] Using instance already created: " + instance_->object().name());
    }
    return instance_;
  }

  static bool quitting() { return quitting_; }

 protected:
  Singleton() = default;
  ~Singleton() override {
    quitting_ = true;
    if (instance_ == this) instance_ = nullptr;
  }

 private:
  static std::recursive_mutex& mutex() {
    static std::recursive_mutex m;
    return m;
  }
  static void Forget() {
    instance_ = nullptr;
    quitting_ = false;
  }

  static inline T* instance_ = nullptr;
  static inline bool quitting_ = false;
};

}  // namespace platform
