/*
 * Holds a panel's ordering, alpha and modal flag, and invalidates the UI when one of them changes
 * or the panel is enabled or disabled.
 */
#include "engine/ui/Panel.h"

#include "engine/ui/UISystem.h"

namespace engine {

void Panel::SetDepth(int depth) {
  if (depth == depth_) return;
  depth_ = depth;
  UISystem::Invalidate();
}

void Panel::SetAlpha(float alpha) {
  if (alpha == alpha_) return;
  alpha_ = alpha;
  UISystem::Invalidate();
}

void Panel::SetModal(bool modal) {
  if (modal == modal_) return;
  modal_ = modal;
  UISystem::Invalidate();  // the walk notes which panels block taps
}

void Panel::OnEnable() { UISystem::Invalidate(); }
void Panel::OnDisable() {
  // An object being destroyed skips the call.
  if (!object().destroyed()) UISystem::Invalidate();
}

}  // namespace engine
