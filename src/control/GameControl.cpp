#include "control/GameControl.h"

#include <algorithm>

#include "control/GameSetting.h"
#include "control/SoundManager.h"
#include "engine/core/Engine.h"
#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/data/Localization.h"
#include "engine/ui/UIRoot.h"
#include "platform/MessageDefine.h"
#include "platform/Messenger.h"
#include "records/Stats.h"
#include "records/TotalStats.h"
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
}  // namespace

bool GameControl::Clickable() { return gameControl && !gameControl->isWin && !gameControl->autoPlaying; }

bool GameControl::TableIsPortrait() { return engine::Screen::width() <= engine::Screen::height(); }

void GameControl::OnCreate() {
  if (engine::Engine* engine = engine::Engine::current()) engine->SetTargetFrameRate(60);
  gameControl = this;
  SolvableData::Instance();  // the deal tables start loading now
  gameInit = true;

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
  dayChangedListener_ = platform::Messenger::AddListener<>(platform::MessageDefine::DayChangedMessage,
                                                           [this] { ShowDailyBottomTip(); });
  // Closing the window, SIGTERM and SIGINT are Quit without the question: save, then exit.
  if (engine::Engine* engine = engine::Engine::current()) engine->SetQuitRequestHandler([this] { SaveGameState(); });
}

void GameControl::OnStart() {
  SetLayout();
  resizeListener_ = engine::Screen::AddResizeListener([this](engine::Size) { SetLayout(); });
  ShowCards(false);
  if (!LoadGame() && NeedShowDailyNotice()) ShowDailyNotice();
  ShowDailyBottomTip();
}

void GameControl::OnDestroy() {
  engine::Screen::RemoveResizeListener(resizeListener_);
  if (engine::Engine* engine = engine::Engine::current()) engine->SetQuitRequestHandler({});
  platform::Messenger::RemoveListener(platform::MessageDefine::DayChangedMessage, dayChangedListener_);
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
  if ((engine::Input::touchCount() > 0 && engine::Input::firstTouchBegan()) || engine::Input::primaryPressed()) {
    lastInputTimeStamp = Vantelo::Utils::GetUnixTime();
  }
  // Desktop keys: undo, and stand-ins for the game menu's New Game and Restart.
  if (engine::Input::KeyPressed(kKeyZ, true)) UndoMove();
  if (engine::Input::KeyPressed(kKeyN, true) && !autoPlaying) {
    StartNewGame();
    if (showSmartInterstitial) showSmartInterstitial(TotalStats::Instance()->GetTotalStats().gamePlayed);
  }
  if (engine::Input::KeyPressed(kKeyE, true) && !autoPlaying && !isWin && !gameInit) RestartGame();
}

void GameControl::OnEscapeKeyDown() {
  // Nothing on the plain table takes the back key yet: save, then go to the background.
  SaveGameState();
  if (engine::Engine* engine = engine::Engine::current()) engine->backend().MoveToBackground();
}

void GameControl::UndoMove() {
  if (autoPlaying || isWin) return;
  auto move = MoveHistory::Instance()->Pop();
  if (!move) return;
  if (SoundManager* sound = SoundManager::Instance()) sound->PlaySound("undo");
  if (CardSlot* to = MoveRule::Instance()->GetSlot(move->to)) to->ReverseMove(*move);
  if (move->score > 0) Stats::Instance()->MinusScore(move->score);
}

bool GameControl::CheckGameWin() {
  for (const CardSite* site : cardSiteList) {
    const CardBase* top = site ? site->GetTopCard() : nullptr;
    if (!top || top->rank != 13) return false;
  }
  isWin = true;
  Stats::Instance()->Pause();
  engine::Log("Game won: the 52 cards are on the foundations");
  return true;
}

void GameControl::CheckGamePoint() {}

void GameControl::SetLayout() {
  const bool portrait = TableIsPortrait();
  if (uiRoot) uiRoot->SetReferenceSize(portrait ? 720 : 1280, portrait ? 1280 : 720, !portrait, portrait);
  const std::vector<engine::Object*>& anchors = portrait ? allCardSlot : allCardSlotLandscape;
  const auto& slots = MoveRule::Instance()->allCardSlot;
  for (size_t i = 0; i < slots.size() && i < anchors.size(); ++i)
    if (slots[i] && anchors[i]) slots[i]->SetParent(anchors[i]);
}
