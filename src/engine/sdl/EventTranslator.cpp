/*
 * Turns one SDL event at a time into input events appended to the caller's list. Mouse and finger
 * events become pointer events in drawable pixels, with pointer 0 for the mouse and 1 upwards for
 * fingers. Window and application events mostly just set flags, from which TrackPause derives
 * Paused or Resumed at the end of the call. The held button, the fingers and those flags carry
 * over between calls, so events must come in their order of arrival through the same translator.
 */
#include "engine/sdl/EventTranslator.h"

#include <SDL2/SDL.h>

#include <algorithm>

namespace engine::sdl {
namespace {

// Pixels per point on each axis: an 800x600 drawable in a 400x300 window gives {2, 2}, so a click
// at (10, 20) lands at (20, 40). A window without area gives {1, 1} instead of a division by zero.
Vec2 Scale(Size window, Size drawable) {
  if (window.w <= 0 || window.h <= 0) return {1, 1};
  return {float(drawable.w) / window.w, float(drawable.h) / window.h};
}

InputEvent Plain(InputEvent::Kind kind) {
  InputEvent event;
  event.kind = kind;
  return event;
}

}  // namespace

EventTranslator::Action EventTranslator::Translate(const SDL_Event& event, Size window,
                                                   Size drawable, std::vector<InputEvent>& out) {
  using Kind = InputEvent::Kind;
  // Taken before the switch changes a flag, so that TrackPause can compare the state on both sides
  // of the event.
  bool wasPaused = paused();
  switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      // Touches arrive as finger events; SDL's copies of them as mouse events are dropped.
      if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT) break;
      bool down = event.type == SDL_MOUSEBUTTONDOWN;
      // A release whose press was not reported is dropped, so the game gets no PointerUp without a
      // PointerDown.
      if (!down && !mouseHeld_) break;
      mouseHeld_ = down;
      Vec2 scale = Scale(window, drawable);
      Pointer(down ? Kind::PointerDown : Kind::PointerUp,
              {event.button.x * scale.x, event.button.y * scale.y}, 0, out);
      break;
    }
    case SDL_MOUSEMOTION: {
      // A hovering mouse moves nothing in the game; only drags are reported.
      if (event.motion.which == SDL_TOUCH_MOUSEID || !mouseHeld_) break;
      Vec2 scale = Scale(window, drawable);
      Pointer(Kind::PointerMove, {event.motion.x * scale.x, event.motion.y * scale.y}, 0, out);
      break;
    }
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
      bool known = std::any_of(fingers_.begin(), fingers_.end(),
                               [&](const Finger& f) { return f.id == event.tfinger.fingerId; });
      // FingerPointer would give an unknown finger a new number, and the game would see a move or
      // a lift with no press before it.
      if (event.type != SDL_FINGERDOWN && !known) break;
      // SDL gives finger positions as fractions of the window, so they go straight to pixels
      // without Scale: 0.5 across a 1080 pixel drawable is 540.
      Vec2 at{event.tfinger.x * drawable.w, event.tfinger.y * drawable.h};
      int pointer = FingerPointer(event.tfinger.fingerId);
      Kind kind = event.type == SDL_FINGERDOWN  ? Kind::PointerDown
                  : event.type == SDL_FINGERUP ? Kind::PointerUp
                                               : Kind::PointerMove;
      Pointer(kind, at, pointer, out);
      // Released only after the PointerUp is queued, since that event still carries the finger's
      // number.
      if (event.type == SDL_FINGERUP) ReleaseFinger(event.tfinger.fingerId);
      break;
    }
    case SDL_KEYDOWN: {
      if (event.key.repeat) break;
      SDL_Keycode key = event.key.keysym.sym;
      bool ctrl = (event.key.keysym.mod & KMOD_CTRL) != 0;
      bool shift = (event.key.keysym.mod & KMOD_SHIFT) != 0;
      if (key == SDLK_ESCAPE || key == SDLK_AC_BACK) {
        out.push_back(Plain(Kind::BackKey));
      } else if (ctrl && key == SDLK_r) {
        // Returning here skips TrackPause, which has nothing to report because a key changes none
        // of the pause flags.
        return Action::TurnWindow;
      } else {
        InputEvent press = Plain(Kind::Key);
        press.key = int(key);
        press.ctrl = ctrl;
        press.shift = shift;
        out.push_back(press);
      }
      break;
    }
    case SDL_WINDOWEVENT:
      switch (event.window.event) {
        // Every change of size, by the player or by us, comes as SIZE_CHANGED; RESIZED
        // repeats the player's, so only the first is reported. On another display the same
        // window may have another number of pixels.
        case SDL_WINDOWEVENT_SIZE_CHANGED:
        case SDL_WINDOWEVENT_DISPLAY_CHANGED: out.push_back(Plain(Kind::Resized)); break;
        case SDL_WINDOWEVENT_MINIMIZED: minimized_ = true; break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED: minimized_ = false; break;
        case SDL_WINDOWEVENT_FOCUS_LOST: unfocused_ = true; break;
        case SDL_WINDOWEVENT_FOCUS_GAINED: unfocused_ = false; break;
        default: break;
      }
      break;
    case SDL_APP_WILLENTERBACKGROUND: background_ = true; break;
    case SDL_APP_DIDENTERFOREGROUND: background_ = false; break;
    case SDL_QUIT:
    case SDL_APP_TERMINATING: out.push_back(Plain(Kind::Quit)); break;
    default: break;
  }
  TrackPause(wasPaused, out);
  return Action::None;
}

void EventTranslator::Pointer(InputEvent::Kind kind, Vec2 at, int pointer,
                              std::vector<InputEvent>& out) {
  InputEvent event = Plain(kind);
  event.position = at;
  event.pointer = pointer;
  out.push_back(event);
}

int EventTranslator::FingerPointer(SDL_FingerID finger) {
  for (const Finger& f : fingers_)
    if (f.id == finger) return f.pointer;
  // With fingers 1, 2 and 3 down, lifting 2 frees that number and the next finger gets it, while 1
  // and 3 keep theirs.
  int pointer = 1;
  while (std::any_of(fingers_.begin(), fingers_.end(),
                     [&](const Finger& f) { return f.pointer == pointer; }))
    ++pointer;
  fingers_.push_back({finger, pointer});
  return pointer;
}

void EventTranslator::ReleaseFinger(SDL_FingerID finger) {
  std::erase_if(fingers_, [&](const Finger& f) { return f.id == finger; });
}

void EventTranslator::TrackPause(bool wasPaused, std::vector<InputEvent>& out) {
  // Focus lost, minimised, restored, focus gained gives Paused at the first and Resumed at the
  // last; in the two between, another flag still holds the pause.
  if (paused() != wasPaused)
    out.push_back(Plain(paused() ? InputEvent::Kind::Paused : InputEvent::Kind::Resumed));
}

}  // namespace engine::sdl
