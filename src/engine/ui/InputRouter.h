#pragma once

#include <vector>

#include "engine/backend/Backend.h"
#include "engine/ui/DrawPass.h"

namespace engine {

class Collider;

// Turns pointer events into taps, presses and drags on the topmost hit area. A press goes to
// the collider on top by panel depth, widget depth and tree order, unless a modal panel above
// it takes it; a release without a drag is a tap; moving further than the slop starts a drag.
// Drags are also handed to the scroll view that holds the pressed object.
class InputRouter {
 public:
  static constexpr float kDragSlop = 8;  // screen pixels a press may wander and still tap

  // Routes `events` against the hit areas of the latest walk.
  void Route(const std::vector<InputEvent>& events, const DrawPass& pass);

  // What a tap does to `object`: press, release, tap, in that order.
  static void Tap(Object& object);

  // The hit area under `pixel`, or null when none is there or a modal panel takes the press.
  Collider* HitTest(Vec2 pixel, const DrawPass& pass);

 private:
  struct Gesture {
    int pointer = 0;
    Collider* target = nullptr;
    Vec2 start, last;
    bool dragging = false;
  };
  Gesture* Find(int pointer);
  void Down(const InputEvent& event, const DrawPass& pass);
  void Move(const InputEvent& event, const DrawPass& pass);
  void Up(const InputEvent& event, const DrawPass& pass);
  void Hover(Vec2 pixel, const DrawPass& pass);

  std::vector<Gesture> gestures_;
  std::vector<const HitNode*> sorted_;
  Collider* hovered_ = nullptr;
};

}  // namespace engine
