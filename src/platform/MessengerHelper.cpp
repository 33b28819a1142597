/*
 * Ties the broadcaster's clean-up to a scene object: Ensure reuses or creates it, and disabling it
 * clears the listeners that are not permanent.
 */
#include "platform/MessengerHelper.h"

#include "engine/core/Scene.h"
#include "platform/Messenger.h"

namespace platform {

MessengerHelper* MessengerHelper::Ensure() {
  if (auto* helper = engine::SceneManager::FindFirst<MessengerHelper>(true)) return helper;
  return engine::Object::Create("MessengerHelper")->AddComponent<MessengerHelper>();
}

void MessengerHelper::OnCreate() { object().SurviveSceneLoad(); }

void MessengerHelper::OnDisable() { Messenger::Cleanup(); }

}  // namespace platform
