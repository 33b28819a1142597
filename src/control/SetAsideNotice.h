#pragma once

#include "engine/core/Object.h"

class UIMessageBox;

// Tells the player, once the game scene starts, that their saved data could not be read and was
// set aside, so a table without their records and settings is no surprise. The store is opened
// once a run and a set-aside file is gone from the next one, so the box shows once.
class SetAsideNotice : public engine::Component {
 public:
  UIMessageBox* box = nullptr;

 protected:
  void OnStart() override;
};
