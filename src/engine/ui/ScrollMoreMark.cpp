/*
 * Toggles the mark by the list length left past the view's end, and invalidates the UI only when
 * that state flips.
 */
#include "engine/ui/ScrollMoreMark.h"

#include "engine/ui/ScrollView.h"
#include "engine/ui/UISystem.h"

namespace engine {

void ScrollMoreMark::OnLateFrame() {
  if (!view || !mark) return;
  const bool more = view->AfterEnd() > slack;
  if (more == mark->activeSelf()) return;
  mark->SetActive(more);
  UISystem::Invalidate();
}

}  // namespace engine
