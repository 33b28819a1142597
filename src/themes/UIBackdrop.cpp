/*
 * Runs the backdrop chooser: it creates the thumbnail cells on the first showing, then brings
 * locks and selection frame up to date from the stored data on each showing. Taps on cells go
 * through ThemeChooser::OnItemClick, while the photo tile opens the photo list. The choice is
 * stored on the tap, but the table changes only through OnCloseBtn.
 */
#include "themes/UIBackdrop.h"

#include <string>

#include "control/GameControl.h"
#include "control/GameSetting.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventListener.h"
#include "engine/ui/Grid.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/TextureResource.h"
#include "themes/DataBackdrop.h"
#include "themes/UIBackdropItem.h"
#include "themes/UIPhotoList.h"

void UIBackdrop::OnCreate() {
  if (uiDoneBtn) uiDoneBtn->onClick.Add([this] { OnCloseBtn(); });
  if (uiPhotoItem) engine::EventListener::Get(*uiPhotoItem).onClick = [this](engine::Object&) { OnPhotoItemClick(); };
  if (uiPhotoList)
    uiPhotoList->onChosen = [this] {
      // A photo has no entry in itemList. Clearing the selection lets a tap on the previously
      // framed backdrop count as a new choice instead of being ignored.
      currentSelected = nullptr;
      FrameAt(uiPhotoItem);
    };
}

void UIBackdrop::OnShow() { StartRoutine(DoShow()); }

engine::Routine UIBackdrop::DoShow() {
  const std::string folder = std::string(DataBackdrop::kFolder) + "/";
  // The cells are kept between showings, so a later showing or a Refresh skips to the locks and
  // the selection.
  if (itemList.empty()) {
    if (uiSelect) uiSelect->SetActive(false);
    // The small pictures load only now, the first time the chooser shows.
    for (const std::string& name : DataBackdrop::Instance()->resourcesBackdrop) {
      auto thumbnail = engine::TextureResource::Load(folder + name + std::string(DataBackdrop::kThumbnailSuffix));
      // A backdrop without a small picture shows its full one in the cell.
      if (!thumbnail) thumbnail = engine::TextureResource::Load(folder + name);
      UIBackdropItem* item = UIBackdropItem::Create(&uiGrid->object(), std::move(thumbnail), name);
      if (!item) continue;
      item->object().SetName(name);
      itemList.push_back(item);
      engine::EventListener::Get(item->object()).onClick = [this, item](engine::Object&) { OnItemClick(item); };
    }
    // The layout has to be done before the selection below, because FrameAt copies the cell's
    // position at that moment.
    co_await engine::NextFrame{};
    uiGrid->Reposition();
    if (uiScrollView) uiScrollView->ResetPosition();
  }
  co_await engine::NextFrame{};
  const DataBackdrop& data = *DataBackdrop::Instance();
  for (UIBackdropItem* item : itemList) {
    item->SetLock(data.IsUnlocked(item->textureName) ? LOCK_TYPE::none : LOCK_TYPE::video_lock);
    item->SetNew(false);
  }
  // Cell positions are relative to the grid, so the frame's parent must sit where the grid does
  // for the copied position to match.
  if (uiSelectParent) uiSelectParent->localPosition = uiGrid->object().localPosition;
  // The stored choice may have changed since the last showing (a photo, or the other display's
  // chooser): the frame follows it, and nothing else stays selected.
  currentSelected = nullptr;
  if (uiSelect) uiSelect->SetActive(false);
  const std::string& chosen = GameSetting::Instance()->backdrop();
  for (UIBackdropItem* item : itemList)
    if (item->textureName == chosen) SetSelect(item);
  // A stored choice outside the catalogue is taken to be a photo, and the photo tile is framed.
  if (!data.IsInResource(chosen)) FrameAt(uiPhotoItem);
}

void UIBackdrop::OnPhotoItemClick() {
  // The closing check keeps the list from opening over a chooser that is on its way out.
  if (uiPhotoList && !closing()) uiPhotoList->Show(true, nullptr);
}

void UIBackdrop::OnEscapeKeyDown() {
  if (uiPhotoList && uiPhotoList->TakesBackKey()) {
    uiPhotoList->OnEscapeKeyDown();
    return;
  }
  UIDialog::OnEscapeKeyDown();
}

void UIBackdrop::UnlockItem(const std::string& name) { DataBackdrop::Instance()->UnlockBackdrop(name); }

void UIBackdrop::StoreChoice(const std::string& name) { GameSetting::Instance()->SetBackdrop(name); }

// The setting already holds the choice, so ChangeBackdrop needs no argument; it is called before
// the dialog closes.
void UIBackdrop::OnCloseBtn() {
  if (GameControl::gameControl) GameControl::gameControl->ChangeBackdrop();
  OnClose();
}
