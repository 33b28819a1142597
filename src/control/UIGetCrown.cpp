/*
 * Switches the crown badge and restarts its clip when shown.
 */
#include "control/UIGetCrown.h"

#include "engine/core/Animator.h"

void UIGetCrown::Show(bool show) {
  object().SetActive(show);
  if (!show || !ani) return;
  ani->Play(kClip);
  ani->Rewind();
}
