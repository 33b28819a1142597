#pragma once

#include <string>

#include "../dialogs/DialogFixture.h"
#include "control/Orientation.h"
#include "engine/core/Scene.h"
#include "engine/ui/Label.h"

// The game scene with the statistics and seven-day screens, each opened directly (the bottom
// bar's buttons are not the subject here).
class RecordScreensFixture : public DialogFixture {
 public:
  // The screen of type T of one display copy: the portrait copy is built first.
  template <class T>
  static T* Screen(int orientation = Orientation::portrait) {
    auto all = engine::SceneManager::FindAll<T>(true);
    return static_cast<int>(all.size()) > orientation ? all[orientation] : nullptr;
  }
  static std::string Text(const engine::Label* label) { return label ? label->text() : "<no label>"; }
};
