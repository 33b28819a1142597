/*
 * Switches the language at start, unless `language` was left empty.
 */
#include "control/RunLanguage.h"

#include "engine/data/Localization.h"

void RunLanguage::OnStart() {
  if (!language.empty()) engine::Localization::Main().SetLanguage(language);
}
