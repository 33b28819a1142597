/*
 * Keeps the hint frame's place, size and visibility, and lets a shine run out by itself. Show
 * clears any running shine, so PlayShiningAni(true) has to come after Show(true).
 */
#include "dialogs/UIHint.h"

#include "engine/core/Tween.h"
#include "engine/ui/Sprite.h"
#include "services/VanteloUtils.h"

void UIHint::OnCreate() {
  playAni = false;
  show = false;
}

void UIHint::Show(bool s) {
  object().SetActive(s);
  show = s;
  PlayShiningAni(false);
}

void UIHint::SetSize(int width, int height) {
  if (uiHintSprite) uiHintSprite->SetSize(width + kMargin, height + kMargin);
}

void UIHint::SetPosition(engine::Vec3 position) { object().localPosition = position; }

void UIHint::PlayShiningAni(bool play) {
  playAni = play;
  if (uiTweenAlpha) {
    uiTweenAlpha->SetEnabled(play);
    // A frame that stops shining stands fully lit (during a flight, for one).
    if (!play && uiHintSprite) uiHintSprite->SetAlpha(1);
  }
  shiningTime = play ? Vantelo::Utils::GetUnixTime() : 0;
}

bool UIHint::IsShowing() const { return object().activeSelf(); }

void UIHint::OnFrame() {
  // In whole seconds, a shine begun at 100 still stands at 107, as 7 > 7 fails, and goes at 108.
  if (show && playAni && Vantelo::Utils::GetUnixTime() - shiningTime > kShineSeconds) Show(false);
}
