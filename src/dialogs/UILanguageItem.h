#pragma once

#include <string>

#include "engine/core/Object.h"

namespace engine {
class Label;
}

// One language of the language chooser: its own name, and a check mark while it is chosen.
class UILanguageItem : public engine::Component {
 public:
  static constexpr const char* kTemplate = "Prefabs/UI_LanguageItem";
  static constexpr const char* kTemplateHorizontal = "Prefabs/UI_LanguageItem_Horizontal";

  engine::Label* uiCountry = nullptr;
  engine::Object* uiSelectedGo = nullptr;
  std::string countryName;  // the localization table's language name

  // From the landscape template when `orientation` is 1, the portrait one otherwise; unchecked.
  static UILanguageItem* Create(engine::Object* parent, const std::string& country, int orientation);
  void SetLanguage(const std::string& country);
  void SetSelected(bool select);
};
