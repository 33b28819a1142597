/*
 * Shows a message box at start when the preferences store reports a set-aside file, and otherwise
 * does nothing.
 */
#include "control/SetAsideNotice.h"

#include "dialogs/UIConstantString.h"
#include "dialogs/UIMessageBox.h"
#include "engine/data/PrefsStore.h"
#include "services/OldUiUtils.h"

void SetAsideNotice::OnStart() {
  if (!box || engine::PrefsStore::Current().setAsideAs().empty()) return;
  box->Show(true, OldUi::Utils::GetLocalizationValue(UIConstantString::STORE_SET_ASIDE), nullptr);
}
