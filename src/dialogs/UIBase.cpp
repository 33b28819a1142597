/*
 * Switches a panel's object, activating it before OnShow runs.
 */
#include "dialogs/UIBase.h"

bool UIBase::IsShowing() { return object().activeSelf(); }

void UIBase::Show(bool show) {
  object().SetActive(show);
  if (show) OnShow();
}
