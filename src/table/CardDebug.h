#pragma once

#include <optional>
#include <string>

#include "platform/Singleton.h"
#include "table/CardSolvableRound.h"

// A fixed deal for trying the table by hand. Off unless the scene switches it on.
class CardDebug : public platform::Singleton<CardDebug> {
 public:
  bool isDebugOn = false;
  std::string debugData =
      "3-2 |0-11 2-7 |2-6 2-12 3-4 |0-10 3-12 0-9 1-13 |1-4 0-1 3-10 2-2 3-9 |0-8 2-4 1-10 1-8 1-2 3-3 "
      "|1-12 2-5 2-3 1-7 0-5 3-13 0-4";

  // The deal `debugData` describes; none when it has been changed into a line that does not read.
  std::optional<CardSolvableRound> GetDebugCards() const;
};
