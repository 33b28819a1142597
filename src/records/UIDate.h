#pragma once

#include "engine/core/Date.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {
class Animator;
class Label;
class Widget;
}  // namespace engine

// One date of the daily calendar: its number, or the crown that replaces the number once the
// date is solved; the selection frame, the mark of a playable date and the "new" badge.
class UIDate : public engine::Component {
 public:
  static constexpr const char* kTemplate = "Prefabs/Date";
  static constexpr const char* kCrownClip = "AM_DataGetCrown";
  static constexpr const char* kPlatinumCrownClip = "AM_DataGetCrown2";

  bool clickable = false;
  engine::Label* uiNumber = nullptr;
  engine::Object* uiIconCrown = nullptr;
  engine::Object* uiIconPlatinumCrown = nullptr;
  engine::Object* uiTodayIcon = nullptr;  // selection frame
  engine::Object* uiBefore = nullptr;     // today or earlier: the date can be played
  engine::Object* uiNewTipGo = nullptr;
  engine::Animator* ani = nullptr;
  int year = 0, month = 0, day = 0;

  static UIDate* Create(engine::Object* parent, engine::Vec3 position);

  void Show(bool show);
  void ShowNewTip(bool show);
  void Set(int year, int month, int day, bool isCrown, bool isPlatinumCrown, bool isSelected, bool isBefore);
  void SetClickable(bool clickable);
  // The number gives way to the crown; with `playAni` the crown is revealed by the cell's clip.
  void ShowCrown(bool isShow, bool playAni);
  void ShowPlatinumCrown(bool isShow, bool playAni);
  void SetSelected(bool selected);
  bool IsShowCrown() const;
  bool IsShowPlatinumCrown() const;
  // The cell shows and holds `date`.
  bool Equal(engine::Date date) const;
  void HideCrowns();
  engine::Date date() const { return {year, month, day}; }
};
