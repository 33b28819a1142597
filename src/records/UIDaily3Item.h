#pragma once

#include "engine/core/Object.h"

namespace engine {
class Animator;
class Label;
}  // namespace engine

// One day mark of the seven-day screen: "Day n", done or not yet.
class UIDaily3Item : public engine::Component {
 public:
  static constexpr const char* kTemplate = "Prefabs/UI_Daily3Item";
  static constexpr const char* kDoneClip = "AM_Daily3Item_Done";

  engine::Label* uiDayLabel = nullptr;
  engine::Object* uiDoneGo = nullptr;
  engine::Object* uiUndoneGo = nullptr;
  engine::Animator* ani = nullptr;

  // A mark for `day` (from 1), not done, made from its template in `parent`.
  static UIDaily3Item* Create(engine::Object* parent, int day);
  // "Day n" in the current language.
  void SetDay(int day);
  void SetState(bool done);
  bool done() const;
  // Shows it done with its completion animation from the start.
  void PlayDoneAni();
};
