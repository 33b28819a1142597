/*
 * Simulates a burst of particles and draws each as a shrinking, fading quad. Play fills the list,
 * OnFrame moves and ages its entries and removes the expired ones, and Emit draws the rest; with
 * an empty list the last two return at once.
 */
#include "engine/ui/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"
#include "engine/ui/DrawPass.h"
#include "engine/ui/UISystem.h"

namespace engine {

void ParticleSystem::Play() {
  std::uniform_real_distribution<float> unit(0.f, 1.f);
  // Playing again replaces a burst still in flight.
  particles_.clear();
  for (int i = 0; i < count; ++i) {
    float angle = unit(random_) * 6.2831853f;
    float speed = startSpeed * (0.5f + 0.5f * unit(random_));
    particles_.push_back({{0, 0}, {std::cos(angle) * speed, std::sin(angle) * speed}, 0,
                          lifetime * (0.7f + 0.3f * unit(random_))});
  }
  Changed();
}

void ParticleSystem::OnFrame() {
  if (particles_.empty()) return;
  float dt = Time::deltaTime();
  // With a drag of 2, a 0.1 s frame keeps 0.8 of the speed; a 0.6 s frame would give -0.2 and turn
  // particles back, hence the floor at 0.
  float keep = std::max(0.f, 1 - drag * dt);
  for (auto& p : particles_) {
    p.age += dt;
    p.position = p.position + p.velocity * dt;
    p.velocity = p.velocity * keep;
  }
  particles_.erase(std::remove_if(particles_.begin(), particles_.end(), [](const Particle& p) { return p.age >= p.life; }),
                   particles_.end());
  // Also reached when the last particle has just expired, so that it disappears from the screen.
  Changed();
}

void ParticleSystem::OnDisable() {
  particles_.clear();
  Widget::OnDisable();
}

void ParticleSystem::Emit(const WidgetNode& node, DrawContext& context) {
  if (particles_.empty() || atlas.empty() || sprite.empty()) return;
  const SpriteFrame* frame = context.ui.atlas(atlas).Frame(sprite, node.pixelsPerUnit, context.backend);
  if (!frame) return;
  // World units into this object's units.
  float worldScale = object().WorldScaleX();
  if (worldScale <= 0) return;
  float perWorld = 1 / worldScale;
  Color base = color();
  for (const auto& p : particles_) {
    float left = 1 - p.age / p.life;
    float size = startSize_ * perWorld * left;
    Vec2 at = p.position * perWorld;
    Color c = base;
    c.a *= left;
    context.Quad(node, {at.x - size / 2, at.y - size / 2, size, size}, frame->texture, {}, c);
  }
}

}  // namespace engine
