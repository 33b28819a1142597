/*
 * Generates the card-back names by number and keeps the unlock record of the lockable ones, saving
 * it after an unlock that found its key.
 */
#include "themes/DataCardback.h"

#include <fmt/format.h>

#include "control/GameSaveData.h"

namespace {

const std::vector<std::string> kLockable{"Card-Back-BG-05", "Card-Back-BG-06", "Card-Back-BG-07", "Card-Back-BG-08",
                                         "Card-Back-BG-14", "Card-Back-BG-15", "Card-Back-BG-16", "Card-Back-BG-17"};
constexpr int kLastNumber = 49;
constexpr int kRetiredNumber = 12;

}  // namespace

std::vector<std::string> DataCardback::Catalogue(const std::function<bool(const std::string&)>& hasSprite) {
  std::vector<std::string> names;
  for (int n = 1; n <= kLastNumber; ++n) {
    // The skip comes before the sprite test, so a missing 12 does not end the list: sprites 01 to
    // 11, 13 and 14 give all thirteen names.
    if (n == kRetiredNumber) continue;
    std::string name = fmt::format("Card-Back-BG-{:02d}", n);
    if (!hasSprite(name)) break;
    names.push_back(std::move(name));
  }
  return names;
}

void DataCardback::OnCreate() { cardBackSave = ThemeUnlocks::LoadOrBuild("cardBackSave", kLockable); }

void DataCardback::UnlockCardback(std::string_view cardbackName) {
  if (cardBackSave.Unlock(cardbackName)) GameSaveData::Instance()->Save("cardBackSave", cardBackSave);
}
