#pragma once

#include "engine/core/Object.h"

// The base of every panel that can be shown and hidden: the panel is its scene object, shown
// while that object is active.
class UIBase : public engine::Component {
 public:
  virtual bool IsShowing();
  // Called after the panel has become visible; subclasses fill themselves here.
  virtual void OnShow() {}
  // True activates the panel and then calls OnShow; false hides it at once, without animation
  // or sound.
  virtual void Show(bool show);
};
