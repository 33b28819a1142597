/*
 * Makes a day mark from its prefab and switches it between done and not done. The state is kept in
 * the active objects themselves.
 */
#include "records/UIDaily3Item.h"

#include <fmt/format.h>

#include "engine/core/Animator.h"
#include "engine/core/Scene.h"
#include "engine/ui/Label.h"
#include "services/OldUiUtils.h"

UIDaily3Item* UIDaily3Item::Create(engine::Object* parent, int day) {
  auto* item = engine::Prefabs::Instantiate<UIDaily3Item>(kTemplate, parent);
  if (!item) return nullptr;
  item->SetDay(day);
  item->SetState(false);
  return item;
}

void UIDaily3Item::SetDay(int day) {
  // The pattern is translated text known only at run time, hence fmt::runtime; the untranslated
  // one gives "Day 3" for 3.
  if (uiDayLabel) uiDayLabel->SetText(fmt::format(fmt::runtime(OldUi::Utils::GetLocalizationValue("Day {0}")), day));
}

void UIDaily3Item::SetState(bool done) {
  if (uiDoneGo) uiDoneGo->SetActive(done);
  if (uiUndoneGo) uiUndoneGo->SetActive(!done);
}

bool UIDaily3Item::done() const { return uiDoneGo && uiDoneGo->activeSelf(); }

void UIDaily3Item::PlayDoneAni() {
  // Set first, so the mark reads as done even without an animator.
  SetState(true);
  if (!ani) return;
  ani->Play(kDoneClip);
  ani->Rewind();
}
