#pragma once

#include <optional>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {
class Collider;
}
class CardBase;

// The table by keyboard: the arrows move the focus between the cards a tap can play and the
// stock, by where they lie on the screen (so it follows every layout and the left-handed
// mirror); Enter taps the focused card, Space taps the stock. While a dialog is open the
// engine's focus walks the dialog instead.
class TableFocus : public engine::Component {
 public:
  // A place the focus can rest: a card a tap can play, or the stock (card null).
  struct Stop {
    int pile = 0;
    CardBase* card = nullptr;
    engine::Collider* collider = nullptr;
    engine::Vec2 at;  // screen pixels, y down
  };

  // Every place the focus can rest now.
  std::vector<Stop> Stops() const;
  // The place the focus rests on; none while it is not shown.
  std::optional<Stop> Current() const;

  // From where the focus is, the nearest stop in the direction (screen pixels, y down).
  void MoveFocus(engine::Vec2 direction);
  void PlayFocused();
  // A new deal, restart or restore: the next key starts from the first column again.
  void Forget();
  void Draw();

 protected:
  void OnFrame() override;

 private:
  void FocusOn(const Stop& stop);
  // Keeps the mark on the focused pile when its card has gone: the pile's new top card, or
  // the stop nearest to where it was.
  void Follow();

  int pile_ = -1;
  CardBase* card_ = nullptr;
  engine::Vec2 at_;
  engine::Collider* placed_ = nullptr;  // where this put the engine's focus last
};
