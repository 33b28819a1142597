// The game's twelve sound effects, in the order the sound manager lists them.
#pragma once

#include <vector>

#include "Dsp.h"

namespace sounds {

struct Effect {
  const char* name;   // also the file's base name
  float peak;         // linear peak the finished sound is scaled to
  Buffer (*make)(Noise& noise);
};

const std::vector<Effect>& Effects();

}  // namespace sounds
