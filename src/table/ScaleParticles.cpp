/*
 * Stores particle sizes as they would be at the reference scale, then multiplies them by the
 * current scale on each UpdateScale.
 */
#include "table/ScaleParticles.h"

#include "engine/ui/ParticleSystem.h"
#include "engine/ui/UIRoot.h"

void ScaleParticles::OnCreate() {
  uiRoot = engine::UIRoot::Find();
  const float s = uiRoot ? uiRoot->scale() : scaleRoot;
  // At scale 0.003125, twice the reference, a size of 8 is stored as 4, and UpdateScale turns it
  // back into 8. A zero scale would divide by zero, so the size is kept unchanged.
  for (auto* particles : object().GetComponentsInChildren<engine::ParticleSystem>())
    initialSizes.push_back(particles->startSize() * (s == scaleRoot || s == 0 ? 1.f : scaleRoot / s));
}

void ScaleParticles::UpdateScale() {
  if (!uiRoot) uiRoot = engine::UIRoot::Find();
  const float s = uiRoot ? uiRoot->scale() : scaleRoot;
  auto systems = object().GetComponentsInChildren<engine::ParticleSystem>();
  // Sizes pair with systems by position, so the children must keep their order.
  for (size_t i = 0; i < systems.size() && i < initialSizes.size(); ++i)
    systems[i]->SetStartSize(s / scaleRoot * initialSizes[i]);
}
