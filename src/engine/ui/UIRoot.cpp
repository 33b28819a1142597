/*
 * Scales the root's object so that the reference size fits the screen, and converts between UI
 * units and pixels through the transform that results. The conversions read the object's scale as
 * it stands, so LayOut must have run for the present screen size first.
 */
#include "engine/ui/UIRoot.h"

#include <algorithm>

#include "engine/core/Screen.h"
#include "engine/ui/UISystem.h"

namespace engine {

UIRoot* UIRoot::Find() {
  if (auto* ui = UISystem::current(); ui && !ui->roots().empty()) return ui->roots().front();
  return nullptr;
}

void UIRoot::SetReferenceSize(int width, int height, bool fitWidth, bool fitHeight) {
  // At least 1, because LayOut divides by the height derived from these.
  referenceWidth_ = std::max(1, width);
  referenceHeight_ = std::max(1, height);
  fitWidth_ = fitWidth;
  fitHeight_ = fitHeight;
  LayOut();
}

float UIRoot::activeHeight() const {
  Size screen = Screen::size();
  float byHeight = static_cast<float>(referenceHeight_);
  if (!fitWidth_ || screen.w <= 0 || screen.h <= 0) return byHeight;
  // With 720 × 1280 on a 1080 × 2400 screen this is 720 × 2400 / 1080 = 1600; fitting both then
  // takes 1600 over 1280.
  float byWidth = static_cast<float>(referenceWidth_) * screen.h / screen.w;
  return fitHeight_ ? std::max(byHeight, byWidth) : byWidth;
}

Affine UIRoot::toScreen() const { return UISystem::ObjectToScreen(object()); }

float UIRoot::pixelsPerUnit() const { return toScreen().ScaleX(); }

Vec2 UIRoot::UIToScreen(Vec2 ui) const { return toScreen().Apply(ui); }

Vec2 UIRoot::ScreenToUI(Vec2 pixels) const { return toScreen().Inverse().Apply(pixels); }

Rect UIRoot::visibleRect() const {
  Size screen = Screen::size();
  // Pixel y grows downwards, so the bottom edge is at the screen's full height.
  Vec2 bottomLeft = ScreenToUI({0, static_cast<float>(screen.h)});
  Vec2 topRight = ScreenToUI({static_cast<float>(screen.w), 0});
  return {bottomLeft.x, bottomLeft.y, topRight.x - bottomLeft.x, topRight.y - bottomLeft.y};
}

void UIRoot::LayOut() {
  float s = 2 / activeHeight();
  if (object().localScale == Vec3{s, s, s}) return;
  object().localScale = {s, s, s};
  UISystem::Invalidate();
}

void UIRoot::OnCreate() { LayOut(); }

void UIRoot::OnEnable() {
  LayOut();
  // Without a UI system yet, its constructor picks up the enabled roots later.
  if (auto* ui = UISystem::current()) ui->AddRoot(this);
}

void UIRoot::OnDisable() {
  if (auto* ui = UISystem::current()) ui->RemoveRoot(this);
}

}  // namespace engine
