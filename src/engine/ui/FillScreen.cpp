#include "engine/ui/FillScreen.h"

#include <cmath>

#include "engine/ui/UIRoot.h"
#include "engine/ui/Widget.h"

namespace engine {

void FillScreen::Apply() {
  Widget* widget = object().GetComponent<Widget>();
  UIRoot* root = UIRoot::Find();
  if (!widget || !root) return;
  const Rect shown = root->visibleRect();
  // Whole units, rounded up, so no edge of the screen is ever left uncovered.
  widget->SetSize(static_cast<int>(std::ceil(shown.w)) + 2, static_cast<int>(std::ceil(shown.h)) + 2);
  const Vec3 centre{shown.x + shown.w / 2, shown.y + shown.h / 2, object().localPosition.z};
  if (!(object().localPosition == centre)) object().localPosition = centre;
}

}  // namespace engine
