#pragma once

#include <string>

#include "engine/core/Routine.h"
#include "themes/ThemeChooser.h"

namespace engine {
class Object;
}
class UIBackdropItem;
class UIPhotoList;

// The backdrop chooser: a scrolling grid of the built-in backdrops' thumbnails with lock marks
// and a selection frame. A tap stores the choice at once; Done puts it on the table.
class UIBackdrop : public ThemeChooser<UIBackdropItem> {
 public:
  // "Your photo": the grid's last cell, opening the list of the player's pictures. Not a
  // catalogue entry: never in `itemList`, never locked. Framed while a photo is the backdrop.
  engine::Object* uiPhotoItem = nullptr;
  UIPhotoList* uiPhotoList = nullptr;

  void OnShow() override;
  void OnCloseBtn();
  void OnPhotoItemClick();
  void OnEscapeKeyDown() override;  // the open photo list first

 protected:
  void OnCreate() override;
  void UnlockItem(const std::string& name) override;
  void StoreChoice(const std::string& name) override;
  bool InvitesForCardBacks() const override { return false; }

 private:
  engine::Routine DoShow();
};
