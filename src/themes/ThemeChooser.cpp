/*
 * Decides what a tap on a theme item does for both choosers: an unlocked item is framed and
 * stored, a locked one leads to the offer for its kind of lock. The template bodies are defined
 * here, so an item type needs an explicit instantiation at the end of the file.
 */
#include "themes/ThemeChooser.h"

#include "control/GameControl.h"
#include "engine/core/Scene.h"
#include "themes/UIBackdropItem.h"
#include "themes/UICardBackItem.h"

template <class Item>
void ThemeChooser<Item>::SetSelect(Item* item) {
  currentSelected = item;
  FrameAt(&item->object());
}

template <class Item>
void ThemeChooser<Item>::FrameAt(engine::Object* cell) {
  if (!uiSelect || !cell) return;
  uiSelect->SetActive(true);
  uiSelect->localPosition = cell->localPosition;
}

template <class Item>
void ThemeChooser<Item>::RefreshOtherCopies() {
  for (ThemeChooser* chooser : engine::SceneManager::FindAll<ThemeChooser>(false))
    if (chooser != this && chooser->IsShowing()) chooser->Refresh();
}

template <class Item>
void ThemeChooser<Item>::OnItemClick(Item* item) {
  switch (item->lockType) {
    case LOCK_TYPE::video_lock:
      // The unlock and the choice are stored before the other copies refresh, because those read
      // both back. The callback holds plain pointers, so chooser and item must outlive the prompt.
      if (GameControl::gameControl) GameControl::gameControl->ShowRewardedVideoPrompt([this, item] {
        UnlockItem(item->textureName);
        item->SetLock(LOCK_TYPE::none);
        SetSelect(item);
        StoreChoice(item->textureName);
        RefreshOtherCopies();
      });
      return;
    case LOCK_TYPE::rate_lock:
      if (GameControl::gameControl) GameControl::gameControl->ShowRate2Unlock();
      return;
    case LOCK_TYPE::invite_lock:
      if (GameControl::gameControl) GameControl::gameControl->ShowInvite2Unlock(InvitesForCardBacks());
      return;
    case LOCK_TYPE::none:
      if (item == currentSelected) return;
      SetSelect(item);
      StoreChoice(item->textureName);
      return;
  }
}

template class ThemeChooser<UIBackdropItem>;
template class ThemeChooser<UICardBackItem>;
