#pragma once

#include "control/GameSetting.h"
#include "control/UIControl.h"
#include "game/table/TableFixture.h"

// The game scene with its display root: turns the device, changes the hand, and names the
// position a pile stands on.
class LayoutFixture : public TableFixture {
 public:
  UIControl& ui() const { return *UIControl::uiControl; }
  void SetHand(bool left) {
    GameSetting::Instance()->leftHanded = left ? 1 : 0;
    ui().ChangeHandedLayout();
    Step();
  }
  // The index of the position in the live orientation's list that holds pile `index`; -1: none.
  int PositionOf(int index) const {
    const auto& positions = ui().currentOrientation == Orientation::landscape ? control->allCardSlotLandscape
                                                                              : control->allCardSlot;
    for (size_t i = 0; i < positions.size(); ++i)
      if (Pile(index).object().parent() == positions[i]) return static_cast<int>(i);
    return -1;
  }
};
