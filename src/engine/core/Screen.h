#pragma once

#include <functional>

#include "engine/backend/Backend.h"

namespace engine {

enum class ScreenOrientation {
  Unknown = 0,
  Portrait = 1,
  PortraitUpsideDown = 2,
  LandscapeLeft = 3,
  LandscapeRight = 4,
  AutoRotation = 5,  // follow the device; on the desktop the window keeps its shape
};

// 0–6; on the desktop the window's shape gives Portrait or LandscapeLeft.
enum class DeviceOrientation {
  Unknown = 0,
  Portrait = 1,
  PortraitUpsideDown = 2,
  LandscapeLeft = 3,
  LandscapeRight = 4,
  FaceUp = 5,
  FaceDown = 6,
};

// The screen in pixels. On the desktop its shape is the window's shape.
class Screen {
 public:
  static int width() { return size_.w; }
  static int height() { return size_.h; }
  static Size size() { return size_; }

  // The last orientation set while the window still has its shape; otherwise the shape's.
  static ScreenOrientation orientation();
  // Asks the backend to reshape the window (AutoRotation leaves it as it is).
  static void SetOrientation(ScreenOrientation orientation);
  static DeviceOrientation deviceOrientation();

  // Called with the new size after the screen changed size. Returns an id for removal.
  static int AddResizeListener(std::function<void(Size)> listener);
  static void RemoveResizeListener(int id);

 private:
  friend class Engine;
  static void Resized(Size size);  // notifies the listeners when the size changed
  static void Reset(Size size);
  static inline Size size_{};
};

}  // namespace engine
