/*
 * Turns a tap on either sample into style 0 or 1, moves the frame there and stores the style.
 * OnShow places the frame from the stored style, and OnCloseBtn has the cards changed before the
 * dialog closes.
 */
#include "themes/UICardFront.h"

#include "control/GameControl.h"
#include "control/GameSetting.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventListener.h"

void UICardFront::OnCreate() {
  if (uiCardFrontList[0])
    engine::EventListener::Get(*uiCardFrontList[0]).onClick = [this](engine::Object&) { OnLeftCardFrontClick(); };
  if (uiCardFrontList[1])
    engine::EventListener::Get(*uiCardFrontList[1]).onClick = [this](engine::Object&) { OnRightCardFrontClick(); };
  if (uiDoneBtn) uiDoneBtn->onClick.Add([this] { OnCloseBtn(); });
}

void UICardFront::OnShow() { MoveSelect(GameSetting::Instance()->style()); }

void UICardFront::OnLeftCardFrontClick() { Choose(0); }
void UICardFront::OnRightCardFrontClick() { Choose(1); }

void UICardFront::Choose(int style) {
  MoveSelect(style);
  GameSetting::Instance()->SetCardFront(style);
}

void UICardFront::MoveSelect(int style) {
  // Any style other than 1 falls back to sample 0, so a stored 5 still indexes within the array of
  // two.
  engine::Object* sample = uiCardFrontList[style == 1 ? 1 : 0];
  if (uiSelect && sample) uiSelect->localPosition = sample->localPosition;
}

void UICardFront::OnCloseBtn() {
  if (GameControl::gameControl) GameControl::gameControl->ChangeCardFront();
  OnClose();
}
