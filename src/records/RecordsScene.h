#pragma once

#include <array>

namespace engine {
class Object;
}
class UIControl;
class UIDaily2;
class UIDaily3;
class UIStatistics;

// The statistics screen and the two seven-day screens, one copy per display (index 0 portrait,
// 1 landscape), built hidden.
struct RecordsScreens {
  std::array<UIStatistics*, 2> statistics{};
  std::array<UIDaily3*, 2> sevenDay{};
  std::array<UIDaily2*, 2> scoreBoard{};  // opened from the seven-day screen of its display
};

// One copy of each screen for `orientation` (Orientation::portrait or landscape).
UIStatistics* BuildStatisticsScreen(engine::Object* parent, int orientation);
UIDaily3* BuildSevenDayScreen(engine::Object* parent, int orientation);
UIDaily2* BuildScoreBoardScreen(engine::Object* parent, int orientation);

// Both copies of the three screens under the UI root, the score board opened from its seven-day
// screen, every copy joined to the display registry and set into the bottom bar of its display
// (built before them).
RecordsScreens BuildRecordsScreens(engine::Object* uiRoot, UIControl& uiControl);
