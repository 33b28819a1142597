#pragma once

#include <string>

#include "engine/core/Routine.h"
#include "themes/ThemeChooser.h"

namespace engine {
class Atlas;
}
class UICardBackItem;

// The card-back chooser: a scrolling grid of the card backs with lock marks and a selection
// frame. A tap stores the choice at once; Done puts it on the cards.
class UICardBack : public ThemeChooser<UICardBackItem> {
 public:
  engine::Atlas* uiCardBackAtlas = nullptr;

  void OnShow() override;
  void OnCloseBtn();

 protected:
  void OnCreate() override;
  void OnStart() override;
  void UnlockItem(const std::string& name) override;
  void StoreChoice(const std::string& name) override;
  bool InvitesForCardBacks() const override { return true; }

 private:
  engine::Routine DoSelect();
};
