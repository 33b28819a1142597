#pragma once

#include <random>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/ui/Widget.h"

namespace engine {

// A burst of sprites: Play sends `count` particles flying out from the object's origin; each
// shrinks and fades over its life, and the burst runs out by itself while the object stays
// active. Sizes and speeds are in world units, as authored at UI root scale 1/640, so a root
// that scales differently scales the burst too unless its start size is adjusted.
class ParticleSystem : public Widget {
 public:
  std::string atlas;
  std::string sprite;
  int count = 12;
  float lifetime = 0.8f;      // seconds
  float startSpeed = 0.4f;    // world units per second
  float drag = 2.f;           // share of the speed lost per second

  float startSize() const { return startSize_; }
  void SetStartSize(float size) { startSize_ = size; }

  void Play();
  bool playing() const { return !particles_.empty(); }
  int aliveCount() const { return static_cast<int>(particles_.size()); }

  void Emit(const WidgetNode& node, DrawContext& context) override;

 protected:
  void OnFrame() override;
  void OnDisable() override;

 private:
  struct Particle {
    Vec2 position, velocity;  // world units from the origin, per second
    float age = 0, life = 1;
  };
  float startSize_ = 0.05f;
  std::vector<Particle> particles_;
  std::minstd_rand random_{20240611u};
};

}  // namespace engine
