#pragma once

#include <functional>

#include "engine/core/Object.h"

// Relays the end of a card's shake and flip clips back to the card.
class CardShake : public engine::Component {
 public:
  std::function<void()> cb;
  std::function<void()> flipCB;

  void OnShakeStop() {
    if (cb) cb();
  }
  void OnFlipStop() {
    if (flipCB) flipCB();
  }

 protected:
  bool OnMessage(std::string_view method) override {
    if (method == "OnShakeStop") return OnShakeStop(), true;
    if (method == "OnFlipStop") return OnFlipStop(), true;
    return false;
  }
};
