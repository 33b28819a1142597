// GameControl: pointing out a useful move, on request (a flight of copies) or to an idle
// player (a blinking frame).
#include "control/GameControl.h"
#include "control/GameSetting.h"
#include "dialogs/UIHint.h"
#include "engine/core/Object.h"
#include "records/Stats.h"
#include "services/VanteloUtils.h"
#include "table/CardAnchor.h"
#include "table/CardBase.h"
#include "table/CardDeck.h"
#include "table/CardDraw.h"
#include "table/MoveRule.h"

namespace {
constexpr int kIdleSeconds = 5;  // an idle hint comes once more than this has passed
constexpr double kIdleCheckSeconds = 1;
}  // namespace

void GameControl::ShowHint() { DoShowHint(false); }

void GameControl::DoShowHint(bool isAuto) {
  // A deal, the automatic finish or a flight owns the table; a hint now would move under it.
  if (autoPlaying || !uiHint || uiHint->IsShowing()) return;
  if (!OnShowSiteHint(isAuto)) OnShowSmartMoveHint(isAuto);
}

bool GameControl::OnShowSiteHint(bool isAuto) {
  const MoveRule& rule = *MoveRule::Instance();
  CardSlot* target = nullptr;
  for (CardAnchor* column : cardAnchorList) {
    CardBase* top = column->GetTopCard();
    if (top && rule.SmartMoveSite(*top, *column, target)) {
      PlayShowHintAni({top}, *target, isAuto);
      return true;
    }
  }
  if (CardBase* top = cardDraw->GetTopCard(); top && rule.SmartMoveSite(*top, *cardDraw, target)) {
    PlayShowHintAni({top}, *target, isAuto);
    return true;
  }
  return false;
}

bool GameControl::OnShowSmartMoveHint(bool isAuto) {
  const MoveRule& rule = *MoveRule::Instance();
  CardSlot* target = nullptr;
  for (CardAnchor* column : cardAnchorList) {
    const std::vector<CardBase*> run = column->GetFlippedCards();
    // A whole run, and only onto cards: moving it to an empty column or splitting it gains nothing.
    if (!run.empty() && rule.SmartMove(run, *column, target) && target->Count() > 0) {
      PlayShowHintAni(run, *target, isAuto);
      return true;
    }
  }
  if (CardBase* top = cardDraw->GetTopCard(); top && rule.SmartMove({top}, *cardDraw, target)) {
    PlayShowHintAni({top}, *target, isAuto);
    return true;
  }
  // Nothing to move: point at the stock, when tapping it can still change something.
  const CardBase* sized = cardDeck->GetTopCard();
  if (!sized && cardDraw->Count() >= 2) sized = cardDraw->GetTopCard();
  if (!sized) return false;
  PlayShiningHintAni(sized->width(), sized->height(), cardDeck->GetPosition());
  return true;
}

void GameControl::PlayShowHintAni(const std::vector<CardBase*>& cardList, CardSlot& target, bool isAuto) {
  if (cardList.empty()) return;
  const CardBase& first = *cardList.front();
  const engine::Vec3 p = first.GetPosition();
  // The group's real span, so the frame fits a column squeezed to stay on the screen.
  const float a = p.y - cardList.back()->GetPosition().y;
  uiHint->Show(true);
  uiHint->SetSize(first.width(), static_cast<int>(a) + first.height());
  uiHint->SetPosition(cardList.size() == 1 ? p : engine::Vec3{p.x, p.y - a / 2, p.z});
  if (isAuto) {
    uiHint->PlayShiningAni(true);
    return;
  }
  hintCopies_.clear();
  for (const CardBase* card : cardList)
    if (CardBase* copy = card->Duplicate()) hintCopies_.push_back(copy);
  hintCtrl->sourceSlot = &target;
  autoPlaying = true;
  hintCtrl->HintMove(hintCopies_, &uiHint->object(), [this](HintMoveCtrl::State) {
    for (CardBase* copy : hintCopies_) engine::Object::Destroy(&copy->object());
    uiHint->Show(false);
    hintCopies_.clear();
    autoPlaying = false;
  });
}

void GameControl::PlayShiningHintAni(int width, int height, engine::Vec3 postion) {
  uiHint->Show(true);
  uiHint->SetSize(width, height);
  uiHint->SetPosition(postion);
  uiHint->PlayShiningAni(true);
}

void GameControl::EndHint() {
  if (hintCtrl->running()) hintCtrl->Finish();
  if (uiHint) uiHint->Show(false);
}

engine::Routine GameControl::CheckHintTimer() {
  for (;;) {
    if (GameSetting::Instance()->hint == 1 && !Stats::Instance()->pause() && !autoPlaying) {
      const int64_t now = Vantelo::Utils::GetUnixTime();
      if (now - lastInputTimeStamp > kIdleSeconds && lastHintTimeStamp < lastInputTimeStamp) {
        lastHintTimeStamp = now;
        DoShowHint(true);
      }
    }
    co_await engine::Seconds{kIdleCheckSeconds};
  }
}
