#pragma once

#include "engine/core/Object.h"
#include "engine/core/Routine.h"

// Deals the free game of a number named on the command line once the game scene runs and the
// deal tables are read (a number below their size names one of their lines).
class DealLaunch : public engine::Component {
 public:
  int number = 0;

 protected:
  void OnStart() override;

 private:
  engine::Routine Run();
};
