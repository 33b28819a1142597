#pragma once

#include <string>

#include "engine/core/Object.h"

// A language asked for on the command line, for one run: created after the game controller,
// it replaces the language the controller chose (stored or the system's) and stores nothing,
// so the player's own choice comes back on the next run.
class RunLanguage : public engine::Component {
 public:
  std::string language;

 protected:
  void OnStart() override;
};
