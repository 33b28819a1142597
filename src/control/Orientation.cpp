/*
 * Reduces the engine's orientations to the two layout kinds and turns device positions into screen
 * values; every layout comparison goes through the same mapping.
 */
#include "control/Orientation.h"

std::string Orientation::ToString(int orientation) {
  switch (orientation) {
    case portrait: return "portrait";
    case landscape: return "landscape";
    case auto_: return "auto";
    default: return "null";
  }
}

int Orientation::CurrentOrientation() { return ScreentOrientationToMyOrientation(engine::Screen::orientation()); }

int Orientation::ScreentOrientationToMyOrientation(engine::ScreenOrientation so) {
  return so == engine::ScreenOrientation::LandscapeLeft || so == engine::ScreenOrientation::LandscapeRight
             ? landscape
             : portrait;
}

// A half turn changes nothing here: LandscapeLeft and LandscapeRight compare equal, and Unknown
// counts as portrait.
bool Orientation::IsSameLayout(engine::ScreenOrientation a, engine::ScreenOrientation b) {
  return ScreentOrientationToMyOrientation(a) == ScreentOrientationToMyOrientation(b);
}

engine::ScreenOrientation Orientation::DeviceOrientationToScreenOrientation(engine::DeviceOrientation o) {
  switch (o) {
    case engine::DeviceOrientation::Portrait:
    case engine::DeviceOrientation::PortraitUpsideDown:
    case engine::DeviceOrientation::LandscapeLeft:
    // The cast relies on both enums numbering these four positions alike; renumbering one without
    // the other would yield the wrong orientation.
    case engine::DeviceOrientation::LandscapeRight: return static_cast<engine::ScreenOrientation>(o);
    default: return engine::ScreenOrientation::Unknown;
  }
}
