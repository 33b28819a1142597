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

void Panel::OnEnable() { UISystem::Invalidate(); }
void Panel::OnDisable() { UISystem::Invalidate(); }

}  // namespace engine
