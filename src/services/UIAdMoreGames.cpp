/*
 * Reads the list anew at each showing and hands every item view its entry or null, so without a
 * manager all the views hide.
 */
#include "services/UIAdMoreGames.h"

#include "engine/ui/Button.h"
#include "services/AdMoreGames.h"
#include "services/UIAdGameItem.h"

void UIAdMoreGames::OnCreate() {
  if (uiConfirm) uiConfirm->onClick.Add([this] { OnCloseBtn(); });
}

void UIAdMoreGames::OnShow() {
  AdMoreGames* manager = AdMoreGames::Instance();
  const std::vector<AdGame>* games = manager ? &manager->GetAllAdGames() : nullptr;
  for (size_t i = 0; i < uiAdGameItems.size(); ++i)
    uiAdGameItems[i]->UpdateState(games && i < games->size() ? &(*games)[i] : nullptr);
}
