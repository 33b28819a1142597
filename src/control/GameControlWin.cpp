// GameControl: how a game ends. The auto-complete point and its prompt, the automatic finish
// that plays every card up to the foundations, and the win.
#include "control/GameControl.h"
#include "control/GameSetting.h"
#include "dialogs/UIAutoComplete.h"
#include "engine/core/Log.h"
#include "records/Stats.h"
#include "table/CardAnchor.h"
#include "table/CardBase.h"
#include "table/CardDeck.h"
#include "table/CardDraw.h"
#include "table/CardSite.h"
#include "table/MoveHistory.h"
#include "table/MoveRule.h"

namespace {
constexpr float kAutoPlaySpeed = 2.0f;
}  // namespace

bool GameControl::AtGamePoint() const {
  if (isWin || autoPlaying) return false;
  for (const CardAnchor* column : cardAnchorList)
    if (column->HaveUnflipCard()) return false;
  // Three at a time, a card deep in the stock or the waste may never come up.
  if (GameSetting::Instance()->cardMode != 1 && (cardDeck->Count() > 0 || cardDraw->Count() > 1)) return false;
  return true;
}

bool GameControl::CheckGamePoint() {
  seenCardMode_ = GameSetting::Instance()->cardMode;
  const bool reached = AtGamePoint();
  if (reached) engine::Log("Reach game point!!!!!!!!");
  if (!uiAutoComplete) return reached;
  if (!reached) {
    uiAutoComplete->Show(false, nullptr);
  } else if (!uiAutoComplete->IsShowing() || uiAutoComplete->IsClosing()) {
    uiAutoComplete->Show(true, [this](bool confirmed) {
      if (confirmed) OnAutoCompleteConfirmed();
    });
    uiAutoComplete->SetLayout();
  }
  return reached;
}

void GameControl::OnAutoCompleteConfirmed() {
  // The table may have changed since the offer (the draw mode, for one).
  if (!AtGamePoint()) {
    engine::Log("GameControl: the automatic finish no longer applies; the game goes on by hand");
    return;
  }
  autoPlaying = true;
  autoPlay_ = StartRoutine(DoAutoPlaying());
}

void GameControl::AutoMoveToSite(CardSlot& source, CardSlot& site) {
  CardBase* card = source.PopTopCard(false);
  MoveHistory::Instance()->Add(Move::CreateMove(source.anchorIndex, site.anchorIndex, 1, false, 0, false));
  auto motion = std::make_unique<MoveCardCtrl>(&site);
  motion->speedRate = kAutoPlaySpeed;
  site.AddCards({card});
  const int suit = static_cast<int>(card->suit);
  motion->SmartMove({card}, [&site, suit](MoveCardCtrl::State) {
    site.PlayOnSiteAnimation(suit);
    site.Refresh();
  });
  movingList.push_back(std::move(motion));
  source.PopCards(1);
  // The waste's fan closes up, as after a play by hand.
  if (&source == cardDraw) cardDraw->CloseFanBySliding();
}

engine::Routine GameControl::DoAutoPlaying() {
  const MoveRule& rule = *MoveRule::Instance();
  // A pass through the stock that moves nothing would repeat for ever: the finish gives up.
  bool turnedBack = false;
  bool movedSinceTurnBack = false;
  if (isWin) co_return;
  for (;;) {
    while (!movingList.empty()) {
      MoveCardCtrl& motion = *movingList.front();
      motion.OnUpdate();
      co_await engine::NextFrame{};
      if (motion.state == MoveCardCtrl::State::none) movingList.erase(movingList.begin());
    }
    if (CheckGameWin()) co_return;

    CardSlot* site = nullptr;
    bool moved = false;
    if (CardBase* top = cardDraw->GetTopCard(); top && rule.SmartMoveSite(*top, *cardDraw, site)) {
      AutoMoveToSite(*cardDraw, *site);
      moved = true;
    } else {
      for (CardAnchor* column : cardAnchorList) {
        CardBase* top = column->GetTopCard();
        if (top && rule.SmartMoveSite(*top, *column, site)) {
          AutoMoveToSite(*column, *site);
          moved = true;
          break;
        }
      }
    }
    if (moved) {
      movedSinceTurnBack = true;
      if (isWin) co_return;
      continue;
    }

    if (cardDeck->Count() > 0) {
      cardDeck->OnTapCard(*cardDeck->GetLastCard());
    } else {
      if (turnedBack && !movedSinceTurnBack) {
        engine::LogWarning("GameControl: the automatic finish found no card to play up; the game goes on by hand");
        autoPlaying = false;
        co_return;
      }
      turnedBack = true;
      movedSinceTurnBack = false;
      cardDeck->OnPress(false);
    }
    co_await engine::NextFrame{};
    if (isWin) co_return;
  }
}

bool GameControl::CheckGameWin() {
  if (isWin) return true;
  for (const CardSite* site : cardSiteList) {
    const CardBase* top = site ? site->GetTopCard() : nullptr;
    if (!top || top->rank != 13) return false;
  }
  isWin = true;
  autoPlaying = false;
  if (uiAutoComplete) uiAutoComplete->Show(false, nullptr);
  Stats::Instance()->Pause();
  engine::Log("Game won: the 52 cards are on the foundations");
  if (showGameWin) showGameWin();
  return true;
}

void GameControl::EndAutoPlayAndHint() {
  if (uiAutoComplete) uiAutoComplete->Show(false, nullptr);
  if (!autoPlay_.done()) {
    autoPlay_.Stop();
    movingList.clear();
    // Its glides end with it; the cards keep their tweens to wherever they were headed.
    for (CardSlot* slot : MoveRule::Instance()->allCardSlot) slot->moveCtrl->Clear();
    autoPlaying = false;
  }
  EndHint();
}
