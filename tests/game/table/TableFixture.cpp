/*
 * Drives the running game for the table tests. SetUp starts the headless game and loads its scene;
 * Deal rearranges the live deck directly, while taps and drags enter as input at screen points
 * worked out from the cards' positions. The input helpers step just a few frames, so a test calls
 * Settle before it checks where cards came to lie. The control pointer comes from the loaded
 * scene, which is why Relaunch drops it and fetches it again.
 */
#include "TableFixture.h"

#include <algorithm>
#include <filesystem>

#include "control/GameSetting.h"
#include "control/Scenes.h"
#include "engine/core/Scene.h"
#include "engine/core/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/UISystem.h"
#include "dialogs/UIAutoComplete.h"
#include "table/CardDeck.h"
#include "table/MoveRule.h"

// The letter is picked by the suit's numeric value, so the string must keep the order of the Suit
// values: value 1 with rank 7 gives "H7".
std::string CardName(const CardBase& card) {
  static const char* suits = "DHSC";
  return std::string(1, suits[static_cast<int>(card.suit)]) + std::to_string(card.rank);
}

void TableFixture::SetUp() {
  Start();
  RegisterScenes();
  engine::SceneManager::Load(1);
  Step();
  control = GameControl::gameControl;
  ASSERT_NE(control, nullptr);
}

void TableFixture::Relaunch() {
  Stop();
  control = nullptr;
  // The qualified call runs this class's start alone; whatever a derived fixture adds in its own
  // SetUp is not repeated.
  TableFixture::SetUp();
}

void TableFixture::SetDrawMode(int cardMode) { GameSetting::Instance()->cardMode = cardMode; }

// Twelve frames at 60 a second make 0.2 s, just past the watcher's interval.
void TableFixture::SetScreen(engine::Size size) {
  backend.Resize(size);
  Step(12);  // the device watcher reads the turn within 0.15 s
}

// The deck stays sorted by suit, then rank, whatever the piles hold: the seven of hearts is 1 * 13
// + 7 - 1 = 19. A rank outside 1 to 13 would land on another suit's card.
CardBase& TableFixture::Card(Suit suit, int rank) const {
  return *control->deck[static_cast<int>(suit) * 13 + rank - 1];
}

CardSlot& TableFixture::Pile(int index) const { return *MoveRule::Instance()->GetSlot(index); }

std::vector<std::string> TableFixture::Names(int index) const {
  std::vector<std::string> out;
  for (const CardBase* card : Pile(index).cardStack) out.push_back(CardName(*card));
  return out;
}

void TableFixture::Deal(const PileCards& piles) {
  for (CardSlot* slot : MoveRule::Instance()->allCardSlot) slot->Clear();
  // A copy, because cards are struck from it below while the deck itself must keep its order for
  // Card().
  std::vector<CardBase*> rest = control->deck;
  for (CardBase* card : rest) {
    card->slot = nullptr;
    card->SetIdle();
  }
  for (const auto& [index, cards] : piles) {
    std::vector<CardBase*> chosen;
    for (const Placed& p : cards) {
      CardBase& card = Card(p.suit, p.rank);
      card.Flip(p.up, false);
      chosen.push_back(&card);
      // A card may be listed once per deal: a second listing would find nothing in the remainder
      // to erase.
      rest.erase(std::find(rest.begin(), rest.end(), &card));
    }
    Pile(index).AddCards(chosen);
    // Sets the faces once more after AddCards, so the listed face is the one that counts whatever
    // joining the pile did to it.
    for (size_t i = 0; i < chosen.size(); ++i) chosen[i]->Flip(cards[i].up, false);
    Pile(index).SetRefresh();
  }
  // Leftovers join after any cards listed for the stock, which therefore stay on top and are drawn
  // first.
  Pile(MoveRule::deckIndex).AddCards(rest);
  for (CardSlot* slot : MoveRule::Instance()->allCardSlot) slot->SetRefresh();
  control->ShowCards(true);
  control->gameInit = false;
  Step();
}

// Looks before it steps, so a table at rest costs no frame. Gliding or shaking cards, pending
// layouts and moving piles each count as busy; 300 frames are five seconds, after which the test
// is marked failed but goes on.
void TableFixture::Settle() {
  for (int i = 0; i < 300; ++i) {
    bool busy = false;
    for (const CardBase* card : control->deck)
      busy = busy || card->tweenPosition->enabled() || card->state != CardBase::State::ide;
    for (const CardSlot* slot : MoveRule::Instance()->allCardSlot) busy = busy || slot->needRefresh || slot->moveCtrl->state != MoveCardCtrl::State::none;
    if (!busy) return;
    Step();
  }
  ADD_FAILURE() << "the table never came to rest";
}

engine::Vec2 TableFixture::ScreenOf(engine::Vec3 ui) const {
  return engine::UIRoot::Find()->UIToScreen({ui.x, ui.y});
}

void TableFixture::Tap(const CardBase& card) {
  // A point on the card's visible strip near its top edge, so that fanned cards are hit.
  const engine::Vec3 at = card.GetPosition();
  backend.Tap(ScreenOf({at.x, at.y + CardBase::kHeight / 2.f - 6, 0}));
  Step();
}

void TableFixture::TapStock() {
  // Aims at the pile's place, not at a card, so the same tap also reaches an empty stock.
  const engine::Vec3 at = Pile(MoveRule::deckIndex).GetPosition();
  backend.Tap(ScreenOf(at));
  Step();
}

void TableFixture::TapCentreOf(const engine::Object& object) {
  backend.Tap(engine::UISystem::ObjectToScreen(object).Apply({0, 0}));
  Step();
}

void TableFixture::TapAutoComplete() { TapCentreOf(control->uiAutoComplete->uiConfirm->object()); }

void TableFixture::AcceptAutoComplete() {
  ASSERT_TRUE(control->uiAutoComplete->IsShowing()) << "no auto-complete prompt to accept";
  TapAutoComplete();
  for (int i = 0; i < 3600 && !control->isWin; ++i) Step();
}

void TableFixture::DragBy(const CardBase& card, engine::Vec2 offset) {
  const engine::Vec3 at = card.GetPosition();
  DragTo(card, {at.x + offset.x, at.y + offset.y, at.z});
}

void TableFixture::DragTo(const CardBase& card, engine::Vec3 uiTarget) {
  using Kind = engine::InputEvent::Kind;
  auto send = [this](Kind kind, engine::Vec2 at) {
    engine::InputEvent event;
    event.kind = kind;
    event.position = at;
    backend.Queue({event});
    Step();
  };
  const engine::Vec3 at = card.GetPosition();
  engine::Vec2 pointer = ScreenOf({at.x, at.y + CardBase::kHeight / 2.f - 6, 0});
  send(Kind::PointerDown, pointer);
  // Past the tap slop first; then the rest, measured on the card itself so the drop is exact.
  // A drag delta reaches the cards on the frame after it arrives.
  pointer = pointer + engine::Vec2{0, 24};
  send(Kind::PointerMove, pointer);
  Step();
  const engine::Vec3 now = card.GetPosition();
  // The first move is partly used up by the tap slop, so the remaining way is taken from where the
  // card now lies, not from where the pointer went down.
  const engine::Vec2 rest = ScreenOf(uiTarget) - ScreenOf(now);
  pointer = pointer + rest;
  send(Kind::PointerMove, pointer);
  Step();
  send(Kind::PointerUp, pointer);
}

// Checks both directions: one pile holds the card, and the card's own slot is that pile. A count
// of 0 means a lost card, 2 a doubled one.
void TableFixture::ExpectDeckWhole() const {
  for (const CardBase* card : control->deck) {
    int holders = 0;
    for (const CardSlot* slot : MoveRule::Instance()->allCardSlot) holders += slot->Contains(*card);
    EXPECT_EQ(holders, 1) << CardName(*card) << " lies in " << holders << " piles";
    if (holders == 1) EXPECT_TRUE(card->slot && card->slot->Contains(*card)) << CardName(*card) << " names the wrong pile";
  }
}

// Compares file names without folder or extension, and counts since the game started, not since
// the last call.
int TableFixture::SoundsPlayed(const std::string& name) const {
  return static_cast<int>(std::count_if(backend.played().begin(), backend.played().end(), [&](const auto& p) {
    return std::filesystem::path(p.path).stem() == name;
  }));
}
