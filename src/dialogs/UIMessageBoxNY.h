#pragma once

#include "dialogs/UIMessageBox.h"

// The yes/no box: the message box with a no (`uiCancel`) and a yes (`uiConfirm`) button. Its
// animation may be absent; it then opens and closes without a clip and still waits before it
// hides. The controller holds two, whose layouts differ only in the order of the buttons.
class UIMessageBoxNY : public UIMessageBox {};
