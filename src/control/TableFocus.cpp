#include "control/TableFocus.h"

#include <cmath>
#include <limits>

#include "engine/core/Input.h"
#include "engine/ui/Collider.h"
#include "engine/ui/InputRouter.h"
#include "engine/ui/UISystem.h"
#include "table/CardBase.h"
#include "table/CardSlot.h"
#include "table/MoveRule.h"

namespace {

engine::Vec2 ScreenCentre(const engine::Collider& collider) {
  const engine::Rect box = collider.localBox();
  return engine::UISystem::ObjectToScreen(collider.object()).Apply({box.x + box.w / 2, box.y + box.h / 2});
}

float Distance(engine::Vec2 a, engine::Vec2 b) { return std::hypot(a.x - b.x, a.y - b.y); }

}  // namespace

std::vector<TableFocus::Stop> TableFocus::Stops() const {
  std::vector<Stop> stops;
  MoveRule& rule = *MoveRule::Instance();
  for (int index = 0; index < static_cast<int>(rule.allCardSlot.size()); ++index) {
    CardSlot* pile = rule.GetSlot(index);
    if (!pile || !pile->object().activeInHierarchy()) continue;
    if (index == MoveRule::deckIndex) {
      if (auto* collider = pile->object().GetComponent<engine::Collider>())
        stops.push_back({index, nullptr, collider, ScreenCentre(*collider)});
      continue;
    }
    for (CardBase* card : pile->cardStack) {
      if (!card->clickable || !card->object().activeInHierarchy()) continue;
      if (auto* collider = card->object().GetComponent<engine::Collider>())
        stops.push_back({index, card, collider, ScreenCentre(*collider)});
    }
  }
  return stops;
}

std::optional<TableFocus::Stop> TableFocus::Current() const {
  engine::UISystem* ui = engine::UISystem::current();
  if (!ui || !ui->focus().markShown()) return std::nullopt;
  for (const Stop& stop : Stops())
    if (stop.collider == ui->focus().focused()) return stop;
  return std::nullopt;
}

void TableFocus::FocusOn(const Stop& stop) {
  pile_ = stop.pile;
  card_ = stop.card;
  at_ = stop.at;
  placed_ = stop.collider;
  if (engine::UISystem* ui = engine::UISystem::current()) ui->focus().Focus(stop.collider);
}

void TableFocus::MoveFocus(engine::Vec2 direction) {
  const std::vector<Stop> stops = Stops();
  if (stops.empty()) return;
  const std::optional<Stop> from = Current();
  if (!from) {
    // The first key shows the focus where it was, or on the first column's playable end.
    for (const Stop& stop : stops)
      if (stop.pile == pile_ && stop.card == card_) return FocusOn(stop);
    const Stop* first = &stops.front();
    for (const Stop& stop : stops)
      if (stop.pile == MoveRule::anchorIndex) first = &stop;
    return FocusOn(*first);
  }
  // The nearest stop ahead, a sideways step counting three times a forward one, so that the
  // focus keeps to its row or column. Up and down look only within a cone, so that they never
  // slip into the next column, whose cards lie a little higher or lower; left and right reach
  // any height, since the columns' ends lie at every height.
  const bool vertical = direction.x == 0;
  const Stop* best = nullptr;
  float bestScore = std::numeric_limits<float>::max();
  for (const Stop& stop : stops) {
    const engine::Vec2 d = stop.at - from->at;
    const float ahead = d.x * direction.x + d.y * direction.y;
    const float sideways = std::abs(d.x * direction.y - d.y * direction.x);
    if (ahead < 1 || (vertical && sideways > ahead)) continue;
    const float score = ahead + 3 * sideways;
    if (score < bestScore) {
      bestScore = score;
      best = &stop;
    }
  }
  if (best) FocusOn(*best);
}

void TableFocus::Forget() {
  pile_ = -1;
  card_ = nullptr;
  placed_ = nullptr;
  if (engine::UISystem* ui = engine::UISystem::current(); ui && !ui->focus().topModal()) ui->focus().Focus(nullptr);
}

void TableFocus::PlayFocused() {
  const std::optional<Stop> stop = Current();
  if (!stop) return;
  if (stop->pile == MoveRule::deckIndex) return Draw();
  engine::InputRouter::Tap(stop->card->object());
}

void TableFocus::Draw() {
  CardSlot* deck = MoveRule::Instance()->GetSlot(MoveRule::deckIndex);
  if (!deck) return;
  // A stock with cards is tapped on its top card; an empty one on the pile, which turns the
  // waste over.
  CardBase* top = deck->GetTopCard();
  engine::InputRouter::Tap(top ? top->object() : deck->object());
}

void TableFocus::Follow() {
  engine::UISystem* ui = engine::UISystem::current();
  // Only a focus the table placed: one that Tab moved to the bars stays there.
  if (!ui || !ui->focus().markShown() || pile_ < 0 || ui->focus().focused() != placed_) return;
  const std::vector<Stop> stops = Stops();
  for (const Stop& stop : stops)
    if (stop.collider == ui->focus().focused() && stop.pile == pile_) {
      at_ = stop.at;
      return;
    }
  // The focused card was played or covered: the focus stays with its pile, on the pile's new
  // playable end, so the next card there is one key away; with none, the nearest stop.
  const Stop* best = nullptr;
  for (const Stop& stop : stops)
    if (stop.pile == pile_) best = &stop;
  if (!best)
    for (const Stop& stop : stops)
      if (!best || Distance(stop.at, at_) < Distance(best->at, at_)) best = &stop;
  if (best) FocusOn(*best);
  else {
    placed_ = nullptr;
    ui->focus().Focus(nullptr);
  }
}

void TableFocus::OnFrame() {
  engine::UISystem* ui = engine::UISystem::current();
  if (!ui || ui->focus().topModal()) return;
  Follow();
  for (const engine::KeyPress& key : engine::Input::keys()) {
    if (key.ctrl) continue;
    switch (key.key) {
      case engine::keycode::Left: MoveFocus({-1, 0}); break;
      case engine::keycode::Right: MoveFocus({1, 0}); break;
      case engine::keycode::Up: MoveFocus({0, -1}); break;
      case engine::keycode::Down: MoveFocus({0, 1}); break;
      case engine::keycode::Return:
      case engine::keycode::KeypadEnter: PlayFocused(); break;
      case engine::keycode::Space: Draw(); break;
      default: break;
    }
  }
}
