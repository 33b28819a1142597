#pragma once

#include "engine/core/Object.h"

namespace engine {

class ScrollView;

// A "more below" sign for a scroll view: shows `mark` while the list reaches on past the
// window's far end and hides it once the list is scrolled to the end (or fits). Put it on an
// object that stays active while the list shows; `mark` is another.
class ScrollMoreMark : public Component {
 public:
  ScrollView* view = nullptr;
  Object* mark = nullptr;
  float slack = 4;  // local units of list left over that count as the end (a spring's last pixels)

 protected:
  void OnLateFrame() override;
};

}  // namespace engine
