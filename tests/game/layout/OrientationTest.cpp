/*
 * Checks the static conversions of Orientation, which need no scene: device orientation to screen
 * orientation, screen orientation to layout kind, and whether two screen orientations share a
 * layout.
 */
#include <gtest/gtest.h>

#include "control/Orientation.h"

namespace {

using engine::DeviceOrientation;
using engine::ScreenOrientation;

TEST(OrientationTest, NamesAndLayoutKindsOfTheScreenAndDeviceValues) {
  EXPECT_EQ(Orientation::ToString(Orientation::portrait), "portrait");
  EXPECT_EQ(Orientation::ToString(Orientation::landscape), "landscape");
  EXPECT_EQ(Orientation::ToString(Orientation::auto_), "auto");
  // A value outside the named ones gives the text "null" instead of failing.
  EXPECT_EQ(Orientation::ToString(7), "null");

  const struct {
    DeviceOrientation device;
    ScreenOrientation screen;
    // 0 for the portrait layout, 1 for landscape; Unknown counts as 0.
    int kind;
  } cases[] = {
      {DeviceOrientation::Portrait, ScreenOrientation::Portrait, 0},
      {DeviceOrientation::PortraitUpsideDown, ScreenOrientation::PortraitUpsideDown, 0},
      {DeviceOrientation::LandscapeLeft, ScreenOrientation::LandscapeLeft, 1},
      {DeviceOrientation::LandscapeRight, ScreenOrientation::LandscapeRight, 1},
      {DeviceOrientation::Unknown, ScreenOrientation::Unknown, 0},
      {DeviceOrientation::FaceUp, ScreenOrientation::Unknown, 0},
      {DeviceOrientation::FaceDown, ScreenOrientation::Unknown, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.device));
    // A device lying flat has no screen orientation of its own, so FaceUp and FaceDown become
    // Unknown and end in kind 0.
    EXPECT_EQ(Orientation::DeviceOrientationToScreenOrientation(c.device), c.screen);
    EXPECT_EQ(Orientation::ScreentOrientationToMyOrientation(c.screen), c.kind);
  }
  EXPECT_TRUE(Orientation::IsSameLayout(ScreenOrientation::Portrait, ScreenOrientation::PortraitUpsideDown));
  EXPECT_TRUE(Orientation::IsSameLayout(ScreenOrientation::LandscapeLeft, ScreenOrientation::LandscapeRight));
  EXPECT_FALSE(Orientation::IsSameLayout(ScreenOrientation::Portrait, ScreenOrientation::LandscapeRight));
}

}  // namespace
