#pragma once

#include <string>

// One recorded change to the table; `score` is what recording it changed the score by.
struct Move {
  int from = 0;
  int to = 0;
  int count = 0;
  bool flip = false;
  int score = 0;
  bool reverse = false;

  static Move CreateMove(int from, int to, int count, bool flip, int score, bool reverse) {
    return Move{from, to, count, flip, score, reverse};
  }
  std::string ToString() const {
    return "Move from = " + std::to_string(from) + ", to = " + std::to_string(to) +
           ", flip = " + (flip ? "True" : "False");
  }
};
