#pragma once

#include "engine/core/Object.h"

namespace engine {

class Widget;

// A bar filled from the left: its foreground widget (pivot on its left edge) is `fullWidth`
// wide at 1 and 0 wide at 0.
class ProgressBar : public Component {
 public:
  Widget* foreground = nullptr;
  int fullWidth = 0;  // 0: the foreground's width the first time a value is set

  float value() const { return value_; }
  void SetValue(float value);  // clamped to 0–1

 private:
  float value_ = 1;
};

}  // namespace engine
