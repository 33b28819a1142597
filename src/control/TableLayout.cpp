#include "control/TableLayout.h"

#include <algorithm>

#include "control/Orientation.h"
#include "engine/core/Object.h"
#include "engine/ui/Anchor.h"

namespace {

// Portrait: foundations, the free place, waste and stock across the top (left-handed, the
// stock, a free place for the waste's fan, the waste and the foundations), the seven columns
// below, 100 apart across the 720-unit width.
constexpr float kPortraitTopRow = 144;   // cards 16 under the 64-unit top bar
constexpr float kPortraitColumns = 296;  // 24 under the top row's cards

// Landscape: the columns in the middle, 104 apart, hung right under the top bar; the
// foundations in two rows of two on one side, the stock above the waste on the other, both
// within the 282 units beside the columns. The waste's fan opens towards the columns.
constexpr float kLandscapeFirstRow = 128;   // cards 16 under the 48-unit top bar
constexpr float kLandscapeSecondRow = 268;  // 12 under the first row's cards

TableLayout MakePortrait() {
  TableLayout layout;
  layout.referenceWidth = 720;
  layout.referenceHeight = 1280;
  layout.topBarHeight = 64;
  layout.bottomBarHeight = 112;
  for (int i = 0; i < 7; ++i) {
    layout.positions[i] = {-300.f + 100.f * i, kPortraitTopRow};
    layout.positions[i + 7] = {-300.f + 100.f * i, kPortraitColumns};
  }
  return layout;
}

TableLayout MakeLandscape() {
  TableLayout layout;
  layout.referenceWidth = 1280;
  layout.referenceHeight = 720;
  layout.topBarHeight = 48;
  layout.bottomBarHeight = 72;
  layout.positions[0] = {-552, kLandscapeFirstRow};
  layout.positions[1] = {-446, kLandscapeFirstRow};
  layout.positions[2] = {-552, kLandscapeSecondRow};
  layout.positions[3] = {-446, kLandscapeSecondRow};
  layout.positions[4] = {499, kLandscapeSecondRow};  // the placeholder pile shows nothing
  layout.positions[5] = {552, kLandscapeSecondRow};  // waste: its fan reaches to x = 436
  layout.positions[6] = {552, kLandscapeFirstRow};   // stock
  for (int i = 0; i < 7; ++i) layout.positions[i + 7] = {-312.f + 104.f * i, kLandscapeFirstRow};
  return layout;
}

}  // namespace

const TableLayout& TableLayout::Portrait() {
  static const TableLayout layout = MakePortrait();
  return layout;
}

const TableLayout& TableLayout::Landscape() {
  static const TableLayout layout = MakeLandscape();
  return layout;
}

const TableLayout& TableLayout::For(int orientation) {
  return orientation == Orientation::landscape ? Landscape() : Portrait();
}

float TableLayout::CameraSizeFor(int screenWidth, int screenHeight) const {
  if (screenWidth <= 0 || screenHeight <= 0) return 1;
  const float aspect = static_cast<float>(screenWidth) / static_cast<float>(screenHeight);
  // What the fitted root shows at camera size 1: portrait fits the height, landscape the width.
  const bool fitsWidth = referenceWidth > referenceHeight;
  const float shownWidth = fitsWidth ? referenceWidth : referenceHeight * aspect;
  const float shownHeight = fitsWidth ? referenceWidth / aspect : referenceHeight;
  return std::max({1.f, referenceWidth / shownWidth, referenceHeight / shownHeight});
}

std::vector<engine::Object*> BuildPilePositions(engine::Object* parent, const TableLayout& layout,
                                                const std::string& name) {
  std::vector<engine::Object*> positions;
  for (size_t i = 0; i < layout.positions.size(); ++i) {
    engine::Object* position = engine::Object::Create(name + std::to_string(i), parent);
    position->localPosition = {layout.positions[i].x, 0, 0};
    auto* anchor = position->AddComponent<engine::Anchor>();
    anchor->edge = engine::Anchor::Edge::Top;
    anchor->SetOffset(layout.positions[i].fromTop);
    // Applied when the piles are placed, which every resize and layout change does; an idle
    // table then spends nothing on its fourteen positions.
    anchor->SetEnabled(false);
    positions.push_back(position);
  }
  return positions;
}
