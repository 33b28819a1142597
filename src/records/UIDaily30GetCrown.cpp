/*
 * Turns the crown overlay on or off; without an animator it simply appears.
 */
#include "records/UIDaily30GetCrown.h"

#include "engine/core/Animator.h"

void UIDaily30GetCrown::Show(bool show) {
  object().SetActive(show);
  if (!show || !ani) return;
  ani->Play(kClip);
  ani->Rewind();
}
