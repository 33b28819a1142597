#pragma once

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/ui/Affine.h"

namespace engine {

// The top of a UI tree. It fits a reference size to the screen: 720 × 1280 fitting the height
// (portrait) or 1280 × 720 fitting the width (landscape). Its object's local scale becomes
// 2 ÷ the height it shows (1/640 in portrait), so that a camera of orthographic size 1 shows
// exactly that height. UI coordinates have their origin at the screen's centre and y up.
class UIRoot : public Component {
 public:
  // The scene's root: the first enabled one, or null.
  static UIRoot* Find();

  // Fitting the width shows `width` units across the screen; fitting the height shows `height`
  // units from top to bottom; both: whichever shows more. Re-lays out at once.
  void SetReferenceSize(int width, int height, bool fitWidth, bool fitHeight);
  int referenceWidth() const { return referenceWidth_; }
  int referenceHeight() const { return referenceHeight_; }
  bool fitWidth() const { return fitWidth_; }
  bool fitHeight() const { return fitHeight_; }
  // The UI height the screen shows at camera size 1 (the reference height unless the width fits).
  float activeHeight() const;
  float scale() const { return object().localScale.x; }

  // Screen pixels per UI unit, with the current camera.
  float pixelsPerUnit() const;
  Vec2 UIToScreen(Vec2 ui) const;
  Vec2 ScreenToUI(Vec2 pixels) const;
  // What the screen shows, in UI units.
  Rect visibleRect() const;
  // The root's local units to screen pixels.
  Affine toScreen() const;

  // Applies the scale for the current screen; the UI system calls it on every resize.
  void LayOut();

 protected:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  int referenceWidth_ = 720;
  int referenceHeight_ = 1280;
  bool fitWidth_ = false;
  bool fitHeight_ = true;
};

}  // namespace engine
