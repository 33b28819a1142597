/*
 * Adds the camera to the running UI system on enable and removes it on disable.
 */
#include "engine/ui/Camera.h"

#include "engine/ui/UISystem.h"

namespace engine {

void Camera::SetOrthographicSize(float size) {
  // Zero or negative sizes keep the old one.
  if (size == size_ || size <= 0) return;
  size_ = size;
  UISystem::Invalidate();
}

void Camera::OnEnable() {
  if (auto* ui = UISystem::current()) ui->AddCamera(this);
}

void Camera::OnDisable() {
  if (auto* ui = UISystem::current()) ui->RemoveCamera(this);
}

}  // namespace engine
