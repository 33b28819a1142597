#pragma once

#include <string>
#include <string_view>

#include "platform/Singleton.h"

// The player's choices and a few notice markers, one preferences key each (the key is the
// field's name). Created on first access, which loads every value; a missing key reads as its
// default. Any change rewrites all twenty-three keys in one transaction.
class GameSetting : public platform::Singleton<GameSetting> {
 public:
  // Public settings: their owners assign them, then call Save. In brackets: the value Load
  // gives a missing key.
  int hint{};                     // [1] idle hints on
  int sound{};                    // [1] sound effects on
  int cardMode{};                 // [1] cards per stock tap: 1 or 3
  int timeMoves{};                // [1] carried along
  int leftHanded{};               // [0] 1: left-handed layout
  int scoring{};                  // [1] carried along
  int googleSigned{};             // [0] carried along
  int notify{};                   // [1] the daily calendar's notification box
  int rateNotice{};               // [1] rating prompt stage; 0: off
  int newCardbackNotice{};        // [1] new card back marker pending
  int firstPlay{};                // [1] carried along
  std::string lastDailyNotice;    // [""] date of the last daily notice
  int inviteNotice{};             // [1] invitation prompt stage; 0: off
  int newInviteCardbackNotice{};  // [1] new invitation card back marker pending
  int relax{};                    // [0] 1: relax mode, no score, clock, moves or records
  int speech{};                   // [0] moves, turned cards and screens read aloud
  int fourColour{};               // [0] 1: diamonds and clubs in colours of their own
  int winnableSignal{};           // [0] the top bar's mark: can the game still be won

  // Read here, changed only through the Set operations below.
  const std::string& backdrop() const { return backdrop_; }  // ["BG01"]
  const std::string& cardback() const { return cardback_; }  // ["Card-Back-BG-01"]
  int style() const { return style_; }                       // [0] card face style
  const std::string& language() const { return language_; }  // [""] empty: the device's
  int orientation() const { return orientation_; }           // [2] 0 portrait, 1 landscape, 2 auto

  // Each stores and saves only when the value differs.
  void SetCardback(std::string_view name);
  void SetCardFront(int style);
  void SetBackdrop(std::string_view name);
  void SetLanguage(std::string_view name);
  void SetOrientation(int value);

  void Load();
  void Save();

 protected:
  void OnCreate() override { Load(); }

 private:
  struct Field;
  static const Field kFields[23];

  std::string backdrop_;
  std::string cardback_;
  int style_{};
  std::string language_;
  int orientation_{};
};
