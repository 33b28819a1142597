#pragma once

#include "engine/core/Object.h"

namespace engine {
class Sprite;
}

// Lets an animation clip drive a sprite's colour: the clip animates the four channels, and
// after every frame's update the sprite takes them. `SetAlpha` gives the sprite its alpha at
// once: a screen opened in the middle of a frame, which that frame's late update no longer
// reaches, is then drawn in the shade its clip starts from, not in the sprite's full colour.
class ui_color_ani_setup : public engine::Component {
 public:
  float Alpha = 1;
  float Red = 1;
  float Green = 1;
  float Blue = 1;
  engine::Sprite* uis = nullptr;  // the sprite on this object when not set

  void SetAlpha(float alpha);

 protected:
  void OnLateFrame() override;

 private:
  void Apply();
};
