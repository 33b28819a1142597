/*
 * Pushes the four animated channels into a sprite, which is looked up on first need and then kept.
 */
#include "dialogs/ui_color_ani_setup.h"

#include "engine/ui/Sprite.h"

void ui_color_ani_setup::SetAlpha(float alpha) {
  Alpha = alpha;
  Apply();
}

void ui_color_ani_setup::OnLateFrame() { Apply(); }

void ui_color_ani_setup::Apply() {
  if (!uis) uis = object().GetComponent<engine::Sprite>();
  if (uis) uis->SetColor({Red, Green, Blue, Alpha});
}
