/*
 * Assembles the common skeleton of a dialog as a tree of objects. BuildFrame comes first, because
 * the Frame it returns carries the pointers that the clip functions and the callers' widgets hang
 * on. AddPopClips gives the frame's animator an opening and a closing clip, and AddPopOnShow also
 * makes the opening one play on enable. The clips keep pointers into the tree, so the box, its
 * sprite and the dimmer must live as long as the animator does.
 */
#include "dialogs/DialogParts.h"

#include "dialogs/ui_color_ani_setup.h"
#include "engine/ui/Button.h"
#include "engine/ui/Collider.h"
#include "engine/ui/FillScreen.h"
#include "engine/ui/FitInScreen.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/WidgetParts.h"

namespace dialog_parts {

using engine::Object;

engine::Sprite* UiSprite(Object* object, const char* name, int w, int h, int layer) {
  return engine::AddSprite(object, "ui", name, w, h, layer);
}

engine::Clip PopClip(const Frame& frame, bool open, float length) {
  // An opening box grows from 0.88 to 1 while its alpha goes from 0 to 1 and the dimmer's from 0
  // to 0.55; a closing one shrinks only to 0.94 while both fade to 0.
  const float small = open ? 0.88f : 0.94f;
  const float from = open ? 0 : 1, to = open ? 1 : 0;
  engine::Clip clip;
  clip.length = length;
  clip.scales.push_back({frame.box, {{0, {open ? small : 1, open ? small : 1, 1}, true},
                                     {length, {open ? 1 : small, open ? 1 : small, 1}}}});
  // Copied out of the frame for the lambda: the Frame is a local of the building function and is
  // gone when the clip plays.
  engine::Sprite* box = frame.boxSprite;
  clip.floats.push_back({[box](float a) { box->SetAlpha(a); }, {{0, from, true}, {length, to}}});
  ui_color_ani_setup* dim = frame.dim;
  clip.floats.push_back({[dim](float a) { dim->SetAlpha(a); }, {{0, from * kDimAlpha, true}, {length, to * kDimAlpha}}});
  return clip;
}

Frame BuildFrame(Object* parent, const char* name, int depth, int w, int h) {
  Frame frame;
  frame.root = Object::Create(name, parent);
  auto* panel = frame.root->AddComponent<engine::Panel>();
  panel->SetDepth(depth);
  panel->SetModal(true);

  frame.dimObject = Object::Create("Dim", frame.root);
  UiSprite(frame.dimObject, "Dialog-Dim", 16, 16, kDimLayer);
  frame.dimObject->AddComponent<engine::FillScreen>();
  frame.dimObject->AddComponent<engine::Collider>();
  frame.dim = frame.dimObject->AddComponent<ui_color_ani_setup>();
  frame.dim->Alpha = kDimAlpha;

  // The box's clips scale the box itself; fitting the screen scales the object above it.
  Object* fit = Object::Create("Fit", frame.root);
  auto* fitting = fit->AddComponent<engine::FitInScreen>();
  fitting->size = {static_cast<float>(w), static_cast<float>(h)};
  frame.box = Object::Create("Box", fit);
  frame.boxSprite = UiSprite(frame.box, "Dialog-Panel", w, h, kBoxLayer);
  frame.boxSprite->SetType(engine::Sprite::Type::Sliced);
  frame.boxSprite->SetBorder({24, 24, 24, 24});
  frame.box->AddComponent<engine::Collider>();  // a tap on the box is not a tap outside it

  // The root is returned active; each caller adds its components and widgets and then hides it.
  frame.animator = frame.root->AddComponent<engine::Animator>();
  return frame;
}

engine::Label* AddLabel(Object* parent, const char* name, engine::Vec3 at, int w, int h, int fontSize,
                        engine::Color color) {
  return engine::AddLabel(parent, name, at, w, h, fontSize, color, kTextLayer);
}

engine::Button* AddButton(Object* parent, const char* name, const char* key, engine::Vec3 at, int w, bool primary,
                          const char* icon) {
  Object* object = Object::Create(name, parent);
  object->localPosition = at;
  auto* sprite = UiSprite(object, primary ? "Button-Primary" : "Button-Secondary", w, 80, kButtonLayer);
  sprite->SetType(engine::Sprite::Type::Sliced);
  sprite->SetBorder({24, 24, 24, 24});
  object->AddComponent<engine::Collider>();
  auto* button = object->AddComponent<engine::Button>();
  const engine::Color ink = primary ? kOnPrimary : kInk;
  // With an icon the caption gives up 64 units and moves right by half of that. For a width of 420
  // it is 316 wide and centred at 32, so it starts at -126, clear of the icon, which ends at -142.
  const int iconRoom = icon ? 64 : 0;
  // The face is the top 74 units of the art; its shadow lies below.
  AddLabel(object, "Caption", {iconRoom / 2.f, 3, 0}, w - 40 - iconRoom, 60, 30, ink)->SetKey(key);
  if (icon) {
    Object* iconObject = Object::Create("Icon", object);
    iconObject->localPosition = {-w / 2.f + 46, 3, 0};
    UiSprite(iconObject, icon, 44, 44, kTextLayer)->SetColor(ink);
  }
  return button;
}

void AddPopClips(const Frame& frame, const char* openName, const char* closeName, float closeLength) {
  frame.animator->AddClip(openName, PopClip(frame, true, 0.22f));
  frame.animator->AddClip(closeName, PopClip(frame, false, closeLength));
}

void AddPopOnShow(const Frame& frame, const char* openName, const char* closeName, float closeLength) {
  AddPopClips(frame, openName, closeName, closeLength);
  // The clip is found by name, so it must be one that AddPopClips has just added.
  frame.animator->playOnEnable = openName;
}

}  // namespace dialog_parts
