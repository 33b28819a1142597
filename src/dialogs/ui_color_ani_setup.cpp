#include "dialogs/ui_color_ani_setup.h"

#include "engine/ui/Sprite.h"

void ui_color_ani_setup::OnLateFrame() {
  if (!uis) uis = object().GetComponent<engine::Sprite>();
  if (uis) uis->SetColor({Red, Green, Blue, Alpha});
}
