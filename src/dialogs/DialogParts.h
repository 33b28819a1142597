#pragma once

#include "engine/core/Animator.h"
#include "engine/core/Object.h"
#include "engine/ui/Widget.h"

namespace engine {
class Button;
class Label;
class Sprite;
}  // namespace engine
class ui_color_ani_setup;

// The pieces every dialog of the game is built from, so that they all look alike: a modal root,
// a dimmer over the table, a light box that stays on screen, labels and buttons on it.
namespace dialog_parts {

// Widget depths inside a dialog's panel.
inline constexpr int kDimLayer = 0, kBoxLayer = 1, kButtonLayer = 2, kTextLayer = 3;
inline constexpr float kDimAlpha = 0.55f;
inline const engine::Color kInk = engine::Color::FromRgb(0x2e3a46);
inline const engine::Color kMutedInk = engine::Color::FromRgb(0x5d6b78);
inline const engine::Color kOnPrimary = engine::Color::FromRgb(0xffffff);
inline constexpr const char* kOpenClip = "AM_BoxOpen";

// A dialog's pieces: the modal root, the dimmer over the table and the light box in the middle.
struct Frame {
  engine::Object* root = nullptr;
  engine::Object* dimObject = nullptr;
  ui_color_ani_setup* dim = nullptr;
  engine::Object* box = nullptr;
  engine::Sprite* boxSprite = nullptr;
  engine::Animator* animator = nullptr;
};

engine::Sprite* UiSprite(engine::Object* object, const char* name, int w, int h, int layer);
// A short, eased pop: the box grows (or shrinks) a little as it fades, the dimmer with it.
engine::Clip PopClip(const Frame& frame, bool open, float length);
// A hidden-to-be dialog of `depth` with a `w` × `h` box; its own depth, since two open modal
// panels of one depth would block each other.
Frame BuildFrame(engine::Object* parent, const char* name, int depth, int w, int h);
engine::Label* AddLabel(engine::Object* parent, const char* name, engine::Vec3 at, int w, int h, int fontSize,
                        engine::Color color);
// A button of `w` units with its caption's key; the primary one is the dialog's clear action.
// An icon, when named, sits at the left end.
engine::Button* AddButton(engine::Object* parent, const char* name, const char* key, engine::Vec3 at, int w,
                          bool primary, const char* icon = nullptr);
void AddPopClips(const Frame& frame, const char* openName, const char* closeName, float closeLength);
// The pop clips, the open one played each time the dialog shows (a layout switch showing it
// again included).
void AddPopOnShow(const Frame& frame, const char* openName, const char* closeName, float closeLength);
// The dialog component on its frame, closing with the frame's clips.
template <class Dialog>
Dialog* AddDialog(const Frame& frame) {
  auto* dialog = frame.root->AddComponent<Dialog>();
  dialog->ani = frame.animator;
  return dialog;
}

}  // namespace dialog_parts
