/*
 * Draws one calendar cell. Set writes the whole cell, and the other methods then change single
 * parts of it. Whether a crown is shown is not stored but read back from the active icons, so
 * those objects are the state.
 */
#include "records/UIDate.h"

#include <string>

#include "engine/core/Animator.h"
#include "engine/core/Scene.h"
#include "engine/ui/Label.h"

namespace {

constexpr float kFutureAlpha = 0.35f;  // a date still to come reads faintly

void SetShown(engine::Object* object, bool show) {
  if (object) object->SetActive(show);
}

bool Shown(const engine::Object* object) { return object && object->activeSelf(); }

void SetShown(engine::Label* label, bool show) {
  if (label) label->object().SetActive(show);
}

}  // namespace

UIDate* UIDate::Create(engine::Object* parent, engine::Vec3 position) {
  UIDate* cell = engine::Prefabs::Instantiate<UIDate>(kTemplate, parent, position);
  // The scale is set to 1 after the cell is placed under its parent, whatever the template held.
  if (cell) cell->object().localScale = {1, 1, 1};
  return cell;
}

void UIDate::Show(bool show) { object().SetActive(show); }

void UIDate::ShowNewTip(bool show) { SetShown(uiNewTipGo, show); }

void UIDate::Set(int year_, int month_, int day_, bool isCrown, bool isPlatinumCrown, bool isSelected, bool isBefore) {
  year = year_;
  month = month_;
  day = day_;
  if (uiNumber) {
    uiNumber->SetText(std::to_string(day));
    uiNumber->SetAlpha(isBefore ? 1.f : kFutureAlpha);
  }
  // The number gives way to either crown, so it shows only when both flags are false.
  SetShown(uiNumber, !isCrown && !isPlatinumCrown);
  SetShown(uiIconCrown, isCrown);
  SetShown(uiIconPlatinumCrown, isPlatinumCrown);
  SetSelected(isSelected);
  SetShown(uiBefore, isBefore);
  // Set always clears the badge, so ShowNewTip(true) has to come after it.
  ShowNewTip(false);
}

void UIDate::SetClickable(bool clickable_) { clickable = clickable_; }

void UIDate::ShowCrown(bool isShow, bool playAni) {
  // The other crown goes either way: hiding one crown never uncovers the other.
  SetShown(uiNumber, !isShow);
  SetShown(uiIconPlatinumCrown, false);
  // Here the clip is left to reveal the icon, so IsShowCrown need not be true right after the
  // call. Without an animator the icon is switched on directly.
  if (isShow && playAni && ani) {
    ani->Play(kCrownClip);
  } else {
    SetShown(uiIconCrown, isShow);
  }
}

void UIDate::ShowPlatinumCrown(bool isShow, bool playAni) {
  SetShown(uiNumber, !isShow);
  SetShown(uiIconCrown, false);
  if (isShow && playAni && ani) {
    ani->Play(kPlatinumCrownClip);
  } else {
    SetShown(uiIconPlatinumCrown, isShow);
  }
}

void UIDate::SetSelected(bool selected) { SetShown(uiTodayIcon, selected); }

bool UIDate::IsShowCrown() const { return Shown(uiIconCrown); }

bool UIDate::IsShowPlatinumCrown() const { return Shown(uiIconPlatinumCrown); }

bool UIDate::Equal(engine::Date date) const {
  // A hidden cell keeps its last date, so the active test stops it from matching.
  return object().activeSelf() && year == date.year && month == date.month && day == date.day;
}

void UIDate::HideCrowns() {
  SetShown(uiNumber, true);
  SetShown(uiIconCrown, false);
  SetShown(uiIconPlatinumCrown, false);
}
