#pragma once

#include <array>

namespace engine {
class Object;
}
class GameControl;
class UIControl;
class UIDaily;
class UIDailyNotice;

// The daily screens of the game scene: one calendar per display copy (portrait, landscape) and
// the one notice.
struct DailyScreens {
  std::array<UIDaily*, 2> calendars{};
  UIDailyNotice* notice = nullptr;
};

// Builds the daily calendar, hidden, with its help and award overlays, laid out for the portrait
// or the landscape display (`orientation`: Orientation::portrait or landscape); called once per
// display copy.
UIDaily* BuildDailyScreen(engine::Object* parent, int orientation);
// Builds the start-of-day notice, hidden; one serves both displays.
UIDailyNotice* BuildDailyNotice(engine::Object* parent);
// Builds both calendars and the notice, hands the calendars (and their help) to the display
// switch and to the bottom bars (after BuildHud), and gives the controller its daily notice:
// Play there opens the live calendar.
DailyScreens BuildDailyScreens(engine::Object* parent, GameControl& control, UIControl& uiControl);
