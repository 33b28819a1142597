/*
 * Moves the settings between memory and the preferences store through one table that pairs each
 * key with a member and its default. Load and Save walk the same rows, so a setting without a row
 * is neither read nor written. The Set operations change one member and then save the whole table;
 * they do not touch what is on screen.
 */
#include "control/GameSetting.h"

#include "engine/data/PrefsStore.h"

// One row per key, in the stored order; exactly one of the two members is set.
struct GameSetting::Field {
  std::string_view key;
  // Null marks a text row; Load and Save test this member alone to choose the type.
  int GameSetting::*number;
  std::string GameSetting::*text;
  // Read only for number rows; text rows carry a 0 to fill the place.
  int numberDefault;
  std::string_view textDefault;
};

// The row count must match the array size: a missing row would be zero-filled, with both member
// pointers null. Renaming a key orphans its stored value, and the setting falls back to its
// default.
const GameSetting::Field GameSetting::kFields[23] = {
    {"hint", &GameSetting::hint, nullptr, 1, {}},
    {"sound", &GameSetting::sound, nullptr, 1, {}},
    {"cardMode", &GameSetting::cardMode, nullptr, 1, {}},
    {"timeMoves", &GameSetting::timeMoves, nullptr, 1, {}},
    {"leftHanded", &GameSetting::leftHanded, nullptr, 0, {}},
    {"scoring", &GameSetting::scoring, nullptr, 1, {}},
    {"backdrop", nullptr, &GameSetting::backdrop_, 0, "BG01"},
    {"cardback", nullptr, &GameSetting::cardback_, 0, "Card-Back-BG-01"},
    {"style", &GameSetting::style_, nullptr, 0, {}},
    {"googleSigned", &GameSetting::googleSigned, nullptr, 0, {}},
    {"notify", &GameSetting::notify, nullptr, 1, {}},
    {"rateNotice", &GameSetting::rateNotice, nullptr, 1, {}},
    {"newCardbackNotice", &GameSetting::newCardbackNotice, nullptr, 1, {}},
    {"firstPlay", &GameSetting::firstPlay, nullptr, 1, {}},
    {"lastDailyNotice", nullptr, &GameSetting::lastDailyNotice, 0, ""},
    {"language", nullptr, &GameSetting::language_, 0, ""},
    {"inviteNotice", &GameSetting::inviteNotice, nullptr, 1, {}},
    {"newInviteCardbackNotice", &GameSetting::newInviteCardbackNotice, nullptr, 1, {}},
    {"orientation", &GameSetting::orientation_, nullptr, 2, {}},
    {"relax", &GameSetting::relax, nullptr, 0, {}},
    {"speech", &GameSetting::speech, nullptr, 0, {}},
    {"fourColour", &GameSetting::fourColour, nullptr, 0, {}},
    {"winnableSignal", &GameSetting::winnableSignal, nullptr, 0, {}},
};

// The defaults here replace the members' zero initialisers: with no "orientation" key stored,
// orientation_ becomes 2.
void GameSetting::Load() {
  auto& store = engine::PrefsStore::Current();
  for (const Field& field : kFields) {
    if (field.number)
      this->*field.number = store.GetInt(field.key, field.numberDefault);
    else
      this->*field.text = store.GetString(field.key, field.textDefault);
  }
}

void GameSetting::Save() {
  auto& store = engine::PrefsStore::Current();
  engine::PrefsStore::Transaction transaction(store);
  for (const Field& field : kFields) {
    if (field.number)
      store.SetInt(field.key, this->*field.number);
    else
      store.SetString(field.key, this->*field.text);
  }
  // Comes after the last row, so the keys are committed as one set.
  transaction.Commit();
}

void GameSetting::SetCardback(std::string_view name) {
  if (name == cardback_) return;
  cardback_ = std::string(name);
  Save();
}

void GameSetting::SetCardFront(int style) {
  if (style == style_) return;
  style_ = style;
  Save();
}

// GameControl::ChangeBackdrop reads this value, so it has to run afterwards for the table to show
// it.
void GameSetting::SetBackdrop(std::string_view name) {
  if (name == backdrop_) return;
  backdrop_ = std::string(name);
  Save();
}

void GameSetting::SetLanguage(std::string_view name) {
  if (name == language_) return;
  language_ = std::string(name);
  Save();
}

void GameSetting::SetOrientation(int value) {
  if (value == orientation_) return;
  orientation_ = value;
  Save();
}
