#pragma once

#include "engine/core/Object.h"

namespace engine {
class Sprite;
}

// Lets an animation clip drive a sprite's colour: the clip animates the four channels, and
// after every frame's update the sprite takes them.
class ui_color_ani_setup : public engine::Component {
 public:
  float Alpha = 1;
  float Red = 1;
  float Green = 1;
  float Blue = 1;
  engine::Sprite* uis = nullptr;  // the sprite on this object when not set

 protected:
  void OnLateFrame() override;
};
