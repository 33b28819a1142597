#pragma once

#include "engine/core/Date.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

// Starts the daily deal of a date named on the command line once the game scene runs and the
// deal tables are read: a way in to a daily game until the daily calendar offers one.
class DailyLaunch : public engine::Component {
 public:
  engine::Date date;

 protected:
  void OnStart() override;

 private:
  engine::Routine Run();
};
