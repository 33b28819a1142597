/*
 * Shows the medal overlay with one medal picked by index; an index outside 0 to 2 leaves them all
 * hidden.
 */
#include "records/UIDaily30GetMedal.h"

#include "engine/core/Animator.h"

void UIDaily30GetMedal::Show(bool show, int index) {
  object().SetActive(show);
  if (!show) return;
  for (int i = 0; i < static_cast<int>(uiMedals.size()); ++i)
    if (uiMedals[i]) uiMedals[i]->SetActive(i == index);
  if (!ani) return;
  ani->Play(kClip);
  ani->Rewind();
}
