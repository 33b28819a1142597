#include "control/GameControl.h"

#include <algorithm>

#include "control/GameSetting.h"
#include "control/SoundManager.h"
#include "control/UIBottom.h"
#include "control/UIControl.h"
#include "dialogs/UIAutoComplete.h"
#include "dialogs/UIHint.h"
#include "dialogs/UILeaderBoard.h"
#include "engine/core/Engine.h"
#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/data/Localization.h"
#include "engine/ui/Anchor.h"
#include "engine/ui/UIRoot.h"
#include "platform/MessageDefine.h"
#include "platform/Messenger.h"
#include "records/Stats.h"
#include "records/TotalStats.h"
#include "services/AdLogicManager.h"
#include "services/AdSdk.h"
#include "services/VanteloUtils.h"
#include "table/CardAnchor.h"
#include "table/CardBase.h"
#include "table/CardDeck.h"
#include "table/CardDraw.h"
#include "table/CardSite.h"
#include "table/MoveHistory.h"
#include "table/MoveRule.h"
#include "table/SolvableData.h"

namespace {
constexpr int kKeyZ = 'z';
constexpr int kKeyN = 'n';
constexpr int kKeyE = 'e';
constexpr int kKeyG = 'g';
constexpr int kKeyH = 'h';
}  // namespace

bool GameControl::Clickable() { return gameControl && !gameControl->isWin && !gameControl->autoPlaying; }

bool GameControl::TableIsPortrait() {
  if (UIControl::uiControl) return UIControl::uiControl->currentOrientation == Orientation::portrait;
  return engine::Screen::width() <= engine::Screen::height();
}

float GameControl::TableBottom() {
  if (UIControl::uiControl) return UIControl::uiControl->TableBottom();
  engine::UIRoot* root = engine::UIRoot::Find();
  return root ? root->visibleRect().y : 0.f;
}

void GameControl::OnCreate() {
  if (engine::Engine* engine = engine::Engine::current()) engine->SetTargetFrameRate(60);
  gameControl = this;
  AdLogicManager::Instance()->Init(uiRoot ? &uiRoot->object() : nullptr);
  showSmartInterstitial = [](int times) { AdSdk::Instance()->ShowSmartInterstitial(times); };
  SolvableData::Instance();  // the deal tables start loading now
  gameInit = true;
  hintCtrl = std::make_unique<HintMoveCtrl>();

  MoveRule& rule = *MoveRule::Instance();
  rule.Init(this, uiTableGo);
  cardDraw = rule.GetCardDraw();
  cardDeck = rule.GetCardDeck();
  cardSiteList = rule.GetCardSites();
  cardAnchorList = rule.GetCardAnchor();

  GameSetting& setting = *GameSetting::Instance();
  const std::string cardBack = setting.cardback();
  const int style = setting.style();
  for (int suit = 0; suit < 4; ++suit) {
    for (int rank = 1; rank <= 13; ++rank) {
      CardBase* card = CardBase::Create(uiCardsContainerGo);
      if (!card) continue;
      card->SetCard(static_cast<Suit>(suit), rank, false);
      card->SetCardBack(cardBack);
      card->SetStyle(style);
      deck.push_back(card);
    }
  }

  SetLanguage();
  platform::Messenger::AddListener<bool>(platform::MessageDefine::ShowTableMessage,
                                         [this](bool show) { ShowTable(show); });
  // Closing the window, SIGTERM and SIGINT are Quit without the question: save, then exit.
  if (engine::Engine* engine = engine::Engine::current()) {
    engine->SetQuitRequestHandler([this] { SaveGameState(); });
    engine->SetStateDumpHandler([this] { engine::Log("Table state: " + TableStateJson()); });
  }
  dayChangedListener_ = platform::Messenger::AddListener<>(platform::MessageDefine::DayChangedMessage,
                                                           [this] { ShowDailyBottomTip(); });
  ListenToLockFinishes();
}

void GameControl::OnStart() {
  if (UIControl::uiControl) UIControl::uiControl->Init();
  StartRoutine(CheckHintTimer());
  seenCardMode_ = GameSetting::Instance()->cardMode;
  ChangeBackdrop();
  ShowCards(false);
  // With no saved game, the daily notice when it is due.
  if (!LoadGame() && NeedShowDailyNotice()) ShowDailyNotice();
  ShowDailyBottomTip();
}

void GameControl::OnDestroy() {
  if (engine::Engine* engine = engine::Engine::current()) {
    engine->SetQuitRequestHandler({});
    engine->SetStateDumpHandler({});
  }
  platform::Messenger::RemoveListener(platform::MessageDefine::DayChangedMessage, dayChangedListener_);
  StopListeningToLockFinishes();
  winnableSignal_.reset();
  if (gameControl == this) gameControl = nullptr;
}

void GameControl::SetLanguage() {
  engine::Localization& table = engine::Localization::Main();
  const std::string stored = GameSetting::Instance()->language();
  if (!stored.empty()) {
    table.SetLanguage(stored);
    return;
  }
  std::string system = "English";
  if (engine::Engine* engine = engine::Engine::current())
    system = engine::Localization::SystemLanguageName(engine->backend().PreferredLocale());
  if (table.HasLanguage(system)) table.SetLanguage(system);
  else table.SetLanguage(system == "Chinese" ? "ChineseTraditional" : "English");
}

void GameControl::ShowTable(bool show) {
  if (uiTopGo) uiTopGo->SetActive(show);
  if (uiTableGo) uiTableGo->SetActive(show);
}

void GameControl::ShowCards(bool show) {
  if (uiCardsContainerGo) uiCardsContainerGo->SetActive(show);
}

void GameControl::OnFrame() {
  if (engine::Input::backPressed()) OnEscapeKeyDown();
  hintCtrl->OnUpdate();
  if ((engine::Input::touchCount() > 0 && engine::Input::firstTouchBegan()) || engine::Input::primaryPressed()) {
    lastInputTimeStamp = Vantelo::Utils::GetUnixTime();
    if (!autoPlaying && uiHint) uiHint->Show(false);
  }
  // A prompt offered in one draw mode may not hold in the other.
  if (GameSetting::Instance()->cardMode != seenCardMode_ && !gameInit) CheckGamePoint();
  UpdateWinnableSignal();
  CheckNoMoreMoves();
  // Desktop keys: undo, the bottom bar's Game button, the hint (the bar's Hint button), and
  // stand-ins for the menu's New Game and Restart.
  if (engine::Input::KeyPressed(kKeyZ, true)) UndoMove();
  if (engine::Input::KeyPressed(kKeyG) && UIControl::uiControl && UIControl::uiControl->bottom())
    UIControl::uiControl->bottom()->OnGameBtn();
  if (engine::Input::KeyPressed(kKeyH)) ShowHint();
  if (engine::Input::KeyPressed(kKeyN, true) && !autoPlaying) {
    StartNewGame();
    if (showSmartInterstitial) showSmartInterstitial(TotalStats::Instance()->GetTotalStats().gamePlayed);
  }
  if (engine::Input::KeyPressed(kKeyE, true) && !autoPlaying && !isWin && !gameInit) RestartGame();
}

void GameControl::OnEscapeKeyDown() {
  // The screens on the table take the back key first; the leaderboard stands in for an outside
  // service's screen over everything.
  if (UIControl::uiControl && UIControl::uiControl->OnEscapeKeyDown()) return;
  if (uiLeaderBoard && uiLeaderBoard->IsShowing()) {
    uiLeaderBoard->OnEscapeKeyDown();
    return;
  }
  // Nothing on the plain table takes the back key: save, then go to the background.
  SaveGameState();
  AdSdk::Instance()->SentToBack();
}

void GameControl::UndoMove() {
  if (autoPlaying || isWin) return;
  auto move = MoveHistory::Instance()->Pop();
  if (!move) return;
  if (SoundManager* sound = SoundManager::Instance()) sound->PlaySound("undo");
  if (CardSlot* to = MoveRule::Instance()->GetSlot(move->to)) to->ReverseMove(*move);
  if (move->score > 0) Stats::Instance()->MinusScore(move->score);
}

void GameControl::ChangePortraitLayout() {
  MoveRule& rule = *MoveRule::Instance();
  const bool left = UIControl::IsLeftHanded();
  PlacePile(rule.GetSlot(MoveRule::deckIndex), allCardSlot, left ? 0 : 6);
  PlacePile(rule.GetSlot(MoveRule::drawIndex), allCardSlot, left ? 2 : 5);
  for (int i = 0; i < 4; ++i) PlacePile(rule.GetSlot(i), allCardSlot, left ? i + 3 : i);
  for (int i = 0; i < 7; ++i) PlacePile(rule.GetSlot(i + 7), allCardSlot, i + 7);
  EndHint();
}

void GameControl::ChangeLandscapeLayout() {
  MoveRule& rule = *MoveRule::Instance();
  const bool left = UIControl::IsLeftHanded();
  // The side row is mirrored in place when it sits on the wrong side for the hand, so it stays
  // mirrored until the hand changes again. The waste's fan opens 70 to the left of its top card.
  if (allCardSlotLandscape.size() > 6 && allCardSlotLandscape[6]) {
    const float stockX = allCardSlotLandscape[6]->localPosition.x;
    if ((left && stockX > 0) || (!left && stockX <= 0)) {
      auto mirror = [&](int position, float towards) {
        if (engine::Object* at = allCardSlotLandscape[position]) at->localPosition.x = towards - at->localPosition.x;
      };
      mirror(6, 0);
      mirror(5, 70);
      for (int i = 0; i < 4; ++i) mirror(i, 0);
      EndHint();
    }
  }
  PlacePile(rule.GetSlot(MoveRule::deckIndex), allCardSlotLandscape, 6);
  PlacePile(rule.GetSlot(MoveRule::drawIndex), allCardSlotLandscape, 5);
  for (int i = 0; i < 4; ++i) PlacePile(rule.GetSlot(i), allCardSlotLandscape, i);
  for (int i = 0; i < 7; ++i) PlacePile(rule.GetSlot(i + 7), allCardSlotLandscape, i + 7);
}

void GameControl::PlacePile(CardSlot* pile, const std::vector<engine::Object*>& positions, int index) {
  if (!pile || index >= static_cast<int>(positions.size()) || !positions[index]) return;
  engine::Object* position = positions[index];
  // The position follows the screen's top edge; read it where it stands now.
  if (auto* anchor = position->GetComponent<engine::Anchor>()) anchor->Apply();
  // A pile already in place is left alone: a refresh would snap cards that are on their way
  // (a deal's gathering, a restore) to where they are bound.
  if (pile->object().parent() == position && pile->GetPosition() == position->localPosition) return;
  pile->SetParent(position);
}

void GameControl::SetLayout() {
  // The frame and a flight belong to the old places of the piles.
  EndHint();
  if (!gameInit && !isWin && showGameButtonFlashing) showGameButtonFlashing(false);
  if (uiAutoComplete) uiAutoComplete->SetLayout();
}
