#pragma once

#include "engine/core/Routine.h"
#include "platform/Singleton.h"

// Starts the outside services once the game scene exists, in a fixed order: configuration,
// ads, analytics, notifications.
class AdLogicManager : public platform::Singleton<AdLogicManager> {
 public:
  engine::Object* canvasGo = nullptr;
  bool inited = false;

  // `canvas` is the UI root's object, the parent of what the ads show. Only the first call acts.
  void Init(engine::Object* canvas);

 private:
  engine::Routine StartServices();
};
