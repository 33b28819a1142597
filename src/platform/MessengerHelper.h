#pragma once

#include "engine/core/Object.h"

namespace platform {

// The broadcaster's scene object: it survives scene loads, and when it is disabled the
// broadcaster drops its listeners that are not permanent.
class MessengerHelper : public engine::Component {
 public:
  // Creates the helper's object "MessengerHelper" unless one exists; the start-up scene calls it.
  static MessengerHelper* Ensure();

 protected:
  void OnCreate() override;
  void OnDisable() override;
};

}  // namespace platform
