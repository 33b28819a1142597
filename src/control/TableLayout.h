#pragma once

#include <array>
#include <string>
#include <vector>

namespace engine {
class Object;
}

// One orientation's table: the UI root's reference size (which the camera always shows whole),
// the strips the two bars keep for themselves across the screen, and the fourteen pile
// positions. Everything is in UI units; a position's `fromTop` is how far its centre lies below
// the screen's top edge, so the table hangs under the top bar on any screen height.
struct TableLayout {
  struct Position {
    float x = 0;
    float fromTop = 0;
  };

  int referenceWidth = 0;
  int referenceHeight = 0;
  float topBarHeight = 0;     // the score, time and moves
  float bottomBarHeight = 0;  // the tool bar with the game's buttons
  std::array<Position, 14> positions{};

  static const TableLayout& Portrait();
  static const TableLayout& Landscape();
  static const TableLayout& For(int orientation);

  // The camera size that shows the whole reference size on a screen of that shape, with the UI
  // root fitted to it: a portrait screen taller than 9:16 zooms out to show the full width, a
  // landscape one wider than 16:9 to show the full height (1 when the fit already shows both).
  float CameraSizeFor(int screenWidth, int screenHeight) const;
};

// The fourteen position objects of `layout` under `parent`, named `name` + index, each with an
// anchor (applied on demand) that holds it at its distance below the screen's top edge.
std::vector<engine::Object*> BuildPilePositions(engine::Object* parent, const TableLayout& layout,
                                                const std::string& name);
