#pragma once

#include <string>
#include <vector>

#include "engine/core/Object.h"

namespace engine {
class Collider;
class Panel;
class Speech;
}  // namespace engine
class CardBase;
struct Move;

// Reads the game aloud while the speech setting is on: every move and the card it turned up,
// every screen that opens (and the table when the last one closes), and where the keyboard's
// focus moves. Texts are in the current language; what one frame brings is read as one.
class Announcer : public engine::Component {
 public:
  // The voice used; unset, the machine's.
  static inline engine::Speech* speech = nullptr;
  static engine::Speech& Voice();
  // Whether this machine can speak at all.
  static bool SpeechAvailable();

  // "seven of hearts", in the current language.
  static std::string CardName(const CardBase& card);
  // What `move`, just made, did to the table: "seven of hearts onto eight of spades; five of
  // clubs turned up".
  static std::string DescribeMove(const Move& move);

 protected:
  void OnLateFrame() override;

 private:
  void Watch(bool speaking);
  std::string FocusText(engine::Collider& focused) const;

  size_t seenMoves_ = 0;
  engine::Panel* seenModal_ = nullptr;
  engine::Collider* seenFocus_ = nullptr;
  bool watching_ = false;  // the counts above are current
};
