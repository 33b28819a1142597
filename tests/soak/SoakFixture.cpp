/*
 * Drives random play through the table and turns what goes wrong into one fault text. Act draws
 * each action from the fixture's generator, while a component under the game control inspects the
 * piles after each frame; both report through watchLog, where the first fault stays. Begin, a
 * restart that took effect and LeaveAndComeBack store the table in anchor_, and UndoAll compares
 * the undone table with it. A relaunch needs a new Watch, and an anchor may be taken only after
 * AwaitTable.
 */
#include "SoakFixture.h"

#include <chrono>
#include <thread>

#include "control/UIGameWin.h"
#include "dialogs/UIAutoComplete.h"
#include "engine/core/Clock.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/core/Tween.h"
#include "engine/ui/Button.h"
#include "records/Stats.h"
#include "table/CardBase.h"
#include "table/MoveHistory.h"
#include "table/MoveRule.h"
#include "table/SolvableData.h"

namespace {

// What the watcher found; it outlives each run of the program, as the fixture does.
struct WatchLog {
  int64_t frames = 0;
  std::string fault;
};
WatchLog watchLog;

// Checks the table after every frame (after every OnFrame of the frame, so no half-done update),
// and moves the wall clock on with the frame, as time passes for a player.
class TableWatch : public engine::Component {
 protected:
  void OnLateFrame() override {
    // A frame of 1/60 s adds 16, as the cast drops the fraction. The clock and the count come
    // before the early returns, so both go on after a fault or with no game on the table.
    engine::Clock::Advance(static_cast<int64_t>(engine::Time::deltaTime() * 1000));
    ++watchLog.frames;
    if (!watchLog.fault.empty()) return;
    const GameControl* control = GameControl::gameControl;
    if (!control || control->gameInit) return;  // no game on the table yet
    auto fail = [](const std::string& what) {
      watchLog.fault = "frame " + std::to_string(watchLog.frames) + ": " + what;
    };
    for (const CardBase* card : control->deck) {
      int holders = 0;
      // A card put into one pile and not taken from another sums to 2, which is a fault even
      // during a layout; 0 is a fault only outside one.
      for (const CardSlot* slot : MoveRule::Instance()->allCardSlot) holders += slot->Contains(*card);
      if (holders > 1) return fail(CardName(*card) + " lies in " + std::to_string(holders) + " piles");
      if (holders == 0 && !control->LayingOutTable()) return fail(CardName(*card) + " lies in no pile");
      // Pile lists and the card's own pointer record the same fact twice, and DragLegally relies
      // on the pointer, so the two must agree.
      if (holders == 1 && (!card->slot || !card->slot->Contains(*card)))
        return fail(CardName(*card) + " names a pile that does not hold it");
    }
    if (Stats::Instance()->score < 0) fail("the score is " + std::to_string(Stats::Instance()->score));
  }
};

}  // namespace

// watchLog is shared by the whole file, so a new fixture clears what an earlier test left in it.
SoakFixture::SoakFixture() { watchLog = {}; }

void SoakFixture::SetUp() {
  TableFixture::SetUp();
  Watch();
  AwaitDealTables();
}

void SoakFixture::AwaitDealTables() {
  // Read on a worker thread, as at a real start. Frames of no time meanwhile, so that a run
  // plays the same way however long the reads take.
  SolvableData* deals = SolvableData::Instance();
  for (int i = 0; i < 2000 && !deals->loaded(); ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
    Step(1, 0);
  }
  // A failed ASSERT ends only this function; the caller runs on, and the test's loop stops on
  // HasFatalFailure.
  ASSERT_TRUE(deals->loaded()) << "the deal tables did not load";
}

void SoakFixture::Watch() {
  engine::Object::Create("table watch", &control->object())->AddComponent<TableWatch>();
}

int64_t SoakFixture::frames() const { return watchLog.frames; }

SoakFixture::Position SoakFixture::Snapshot() const {
  Position position;
  for (const CardSlot* slot : MoveRule::Instance()->allCardSlot) {
    // An empty pile still gets an entry, so index i names the same pile in both snapshots that
    // Difference compares.
    auto& pile = position.emplace_back();
    for (const CardBase* card : slot->cardStack) pile.emplace_back(CardName(*card), card->flip);
  }
  return position;
}

// Needs `later` to have at least as many piles as `earlier`. Piles are compared as text: H7 reads
// " H7*" face down and " H7" face up, so a turned card is a difference even when the order is the
// same.
std::string SoakFixture::Difference(const Position& earlier, const Position& later) {
  for (size_t i = 0; i < earlier.size(); ++i) {
    auto describe = [i](const auto& pile) {
      std::string out;
      for (const auto& [name, up] : pile) out += " " + name + (up || i == MoveRule::deckIndex ? "" : "*");
      return out;
    };
    if (describe(earlier[i]) != describe(later[i]))
      return "pile " + std::to_string(i) + " was" + describe(earlier[i]) + ", is" + describe(later[i]) +
             " (* face down)";
  }
  return {};
}

void SoakFixture::AwaitTable() {
  // 600 frames of 1/60 s make the 10 s of the messages; without the bound, a table that never
  // comes free would hang the run.
  for (int i = 0; i < 600 && (control->LayingOutTable() || control->autoPlaying); ++i) Step();
  ASSERT_FALSE(control->LayingOutTable()) << "the table was still being laid out after 10 s";
  ASSERT_FALSE(control->autoPlaying) << "the table was still held (autoPlaying) after 10 s";
  Settle();
}

void SoakFixture::DealNewGame() {
  control->StartNewGame();
  Step();
  Begin();
}

// The wait comes first, since a snapshot amid the layout would miss cards in flight and later undo
// checks would fail against it.
void SoakFixture::Begin() {
  AwaitTable();
  anchor_ = Snapshot();
  Trail("deal");
  ++deals;
  actionsSinceDeal = 0;
}

void SoakFixture::CheckUndo() {
  const std::string difference = UndoAll();
  // An earlier fault is kept, as a difference found after it may be only its consequence.
  if (!difference.empty() && watchLog.fault.empty())
    watchLog.fault = "undoing every move since the deal, restart or restore: " + difference;
}

void SoakFixture::Trail(const std::string& action) {
  trail_.push_back(action + "@" + std::to_string(watchLog.frames));
  if (trail_.size() > 40) trail_.erase(trail_.begin());
}

std::string SoakFixture::fault() const {
  if (watchLog.fault.empty()) return {};
  std::string out = watchLog.fault + "\nlast actions:";
  for (const std::string& action : trail_) out += " " + action;
  return out;
}

std::vector<CardBase*> SoakFixture::MovableCards() const {
  std::vector<CardBase*> cards;
  for (CardSlot* slot : MoveRule::Instance()->allCardSlot) {
    // The stock is left to TapStock, and skipping empty piles keeps back() below defined.
    if (slot->type == "CardDeck" || slot->cardStack.empty()) continue;
    if (slot->type.starts_with("CardAnchor_")) {
      for (CardBase* card : slot->cardStack)
        if (card->flip) cards.push_back(card);
    } else {
      cards.push_back(slot->cardStack.back());
    }
  }
  return cards;
}

void SoakFixture::TapRandomCard() {
  // Mostly a card whose move makes progress, so that some games are won: the waste's top, a
  // column's top, or a column's first face-up card over a face-down one (moving it turns that).
  std::vector<CardBase*> cards;
  if (Chance(playToWin ? 0.95 : 0.7)) {
    for (CardSlot* slot : MoveRule::Instance()->allCardSlot) {
      if (slot->cardStack.empty() || !(slot->type == "CardDraw" || slot->type.starts_with("CardAnchor_"))) continue;
      cards.push_back(slot->cardStack.back());
      // Looks for the lowest face-up card of the pile. Down, down, up, up adds index 3 above and
      // index 2 here; down, down, up adds index 2 both times, which doubles its chance. The search
      // starts at 1 because the bottom card covers nothing.
      for (size_t i = 1; i < slot->cardStack.size(); ++i)
        if (slot->cardStack[i]->flip) {
          if (!slot->cardStack[i - 1]->flip) cards.push_back(slot->cardStack[i]);
          break;
        }
    }
  } else {
    cards = MovableCards();
  }
  if (!cards.empty()) Tap(*cards[Pick(static_cast<int>(cards.size()))]);
}

void SoakFixture::DragLegally() {
  std::vector<std::pair<CardBase*, CardSlot*>> moves;
  for (CardBase* card : MovableCards()) {
    if (playToWin && card->slot->type.starts_with("CardSite_")) continue;  // nothing comes down
    for (CardSlot* target : MoveRule::Instance()->allCardSlot) {
      if (target == card->slot || !target->CanDropCard(*card)) continue;
      // Only a single card goes to a foundation.
      if (target->type.starts_with("CardSite_") && card != card->slot->cardStack.back()) continue;
      // One entry for each card and target, so a card with three legal targets is three times as
      // likely to be dragged as a card with one.
      moves.emplace_back(card, target);
    }
  }
  if (moves.empty()) return DragAnywhere();
  auto [card, target] = moves[Pick(static_cast<int>(moves.size()))];
  DragTo(*card, target->GetEmptyPosition(1).front());
}

void SoakFixture::DragAnywhere() {
  const auto cards = MovableCards();
  if (cards.empty()) return;
  // The distances are drawn in statements of their own: inside the call, their order relative to
  // Pick would be unspecified, and one seed could give different play.
  const float dx = std::uniform_real_distribution<float>(-400, 400)(rng);
  const float dy = std::uniform_real_distribution<float>(-600, 600)(rng);
  DragBy(*cards[Pick(static_cast<int>(cards.size()))], {dx, dy});
}

void SoakFixture::FinishWin() {
  ++wins;
  Step(180);  // the win screen's opening and its best-record highlight
  UIGameWin& win = *control->uiGameWin;
  // Without an active new-game button the win screen is left through its close button. One frame
  // after the tap, LayingOutTable tells whether that dealt a game, so that StartNewGame below does
  // not deal a second one.
  engine::Button* next = win.uiNewGameBtn->object().activeInHierarchy() ? win.uiNewGameBtn : win.uiCloseBtn;
  TapCentreOf(next->object());
  Step();
  if (!control->LayingOutTable()) control->StartNewGame();  // a daily win's confirm deals nothing
  Step();
  Begin();
}

void SoakFixture::LeaveAndComeBack() {
  control->SaveGameState();
  const Position left = Snapshot();
  Relaunch();
  // The watcher hung under the control of the ended run, so the new one needs its own; watchLog
  // keeps its frames and fault across the relaunch.
  Watch();
  AwaitDealTables();
  Step();
  AwaitTable();
  // Set before the comparison, so later undo checks measure from what came back, even if it
  // differs from what was left.
  anchor_ = Snapshot();
  if (const std::string difference = Difference(left, anchor_); !difference.empty() && watchLog.fault.empty())
    watchLog.fault = "coming back: " + difference;
}

std::string SoakFixture::UndoAll() {
  AwaitTable();
  // Settle lets one undo finish before the next begins. The bound ends the loop when undos are
  // refused and Count stays above zero.
  for (int i = 0; i < 2000 && MoveHistory::Instance()->Count() > 0; ++i) {
    control->UndoMove();
    Settle();
  }
  if (MoveHistory::Instance()->Count() > 0)
    return std::to_string(MoveHistory::Instance()->Count()) + " moves are still recorded after 2000 undos (" +
           (control->autoPlaying ? "autoPlaying" : "") + (control->isWin ? " isWin" : "") + ")";
  return Difference(anchor_, Snapshot());
}

void SoakFixture::Act(bool storeActions) {
  // A win is handled before anything else, so no ordinary action falls on a won table.
  if (control->isWin) return FinishWin();
  if (storeActions && control->uiAutoComplete->IsShowing() && Chance(0.5)) {
    AcceptAutoComplete();
    if (control->isWin) FinishWin();
    return;
  }
  // Playing to win, the player rarely undoes, never restarts and leaves without undoing first.
  int roll = Pick(storeActions && !playToWin ? 100 : 94);
  // Rolls 80 to 89 are undos. Four in five of them become taps here, which leaves about 2 undos in
  // 94 rolls instead of 10.
  if (playToWin && roll >= 80 && roll < 90 && !Chance(0.2)) roll = Pick(30);
  if (playToWin && roll >= 98) roll = 97;
  if (!storeActions && roll >= 94) roll = Pick(94);
  static const std::pair<int, const char*> kNames[] = {{30, "tap"},  {55, "drag"},    {58, "drag anywhere"},
                                                       {80, "stock"}, {90, "undo"},   {94, "hint"},
                                                       {96, "save"}, {98, "leave"}, {99, "restart"},
                                                       {100, "new game"}};
  // The bounds are exclusive and must match the if chain below: roll 56 passes 30 and 55, stops at
  // 58 and is logged as "drag anywhere". Logging comes first, so an action that causes a fault is
  // already in the trail.
  for (const auto& [below, name] : kNames)
    if (roll < below) {
      Trail(name);
      break;
    }
  if (roll < 30) TapRandomCard();
  else if (roll < 55) DragLegally();
  else if (roll < 58) DragAnywhere();
  else if (roll < 80) TapStock();
  else if (roll < 90) control->UndoMove();
  else if (roll < 94) control->ShowHint();
  else if (roll < 96) control->SaveGameState();
  else if (roll < 98) {
    // Undoing first in half the cases means that both untouched and half-played tables get saved
    // and restored.
    if (!playToWin && Chance(0.5)) CheckUndo();
    return LeaveAndComeBack();
  } else if (roll == 99) {
    // Asked for at once, maybe while the last move still glides.
    control->StartNewGame();
    return Begin();
  } else {
    if (Chance(0.5)) CheckUndo();
    control->RestartGame();
    // Read right after the call, since the layout is over once AwaitTable returns. After a refusal
    // the old anchor_ must stay, because the recorded moves still lead back to it.
    const bool restarted = control->LayingOutTable();  // a refused restart leaves the game as it is
    Step();
    AwaitTable();
    if (restarted) anchor_ = Snapshot();
    if (restarted) Trail("restarted, " + std::to_string(MoveHistory::Instance()->Count()) + " moves");
    return;
  }
  ++actionsSinceDeal;
  // One time in five only 0 to 5 frames pass, so the next action can meet cards in motion.
  if (Chance(0.8)) Settle();
  else for (int i = Pick(6); i > 0; --i) Step();
  // A failed EXPECT would not stop the test's loop; as a fault it does, and the trail is reported
  // with it.
  if (HasFailure() && watchLog.fault.empty()) watchLog.fault = "a check failed; still moving:" + Moving();
}

std::string SoakFixture::Moving() const {
  std::string out;
  for (const CardBase* card : control->deck)
    if (card->tweenPosition->enabled() || card->state != CardBase::State::ide)
      out += " card " + CardName(*card) + " (state " + std::to_string(static_cast<int>(card->state)) + ")";
  for (const CardSlot* slot : MoveRule::Instance()->allCardSlot) {
    if (slot->moveCtrl->state == MoveCardCtrl::State::none && !slot->needRefresh) continue;
    out += " " + slot->type + " (glide " + std::to_string(static_cast<int>(slot->moveCtrl->state)) + ":";
    for (const CardBase* card : slot->moveCtrl->cardList) out += " " + CardName(*card);
    out += ")";
  }
  return out;
}
