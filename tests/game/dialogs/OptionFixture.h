#pragma once

#include <string>

#include "DialogFixture.h"
#include "control/UIControl.h"
#include "dialogs/UIOption.h"
#include "dialogs/UISelectLanguage.h"
#include "engine/core/Scene.h"
#include "engine/data/PrefsStore.h"
#include "engine/ui/ScrollView.h"

// The game scene with its options screens, opened as the bottom bar opens them.
class OptionFixture : public DialogFixture {
 public:
  // The copy of the options screen for portrait (0) or landscape (1).
  static UIOption* Option(int orientation) {
    const std::string name = orientation ? "Option-Landscape" : "Option";
    for (UIOption* option : engine::SceneManager::FindAll<UIOption>(true))
      if (option->object().name() == name) return option;
    return nullptr;
  }
  // Opens the live display's copy and lets its list settle.
  UIOption& Open() {
    UIOption* option = Option(UIControl::uiControl->currentOrientation);
    option->Show(true, nullptr);
    Step(3);
    return *option;
  }
  // Scrolls the options list until `item` shows: the last rows lie below the box.
  void Reveal(UIOption& option, const engine::Object& item) {
    option.uiScrollview->Reveal(item, {200, 100});
    Step(2);
  }
  static engine::PrefsStore& store() { return engine::PrefsStore::Current(); }
};

// A chooser of the options screen as the theme screens will be: a dialog that opens and closes.
class StandInChooser {
 public:
  explicit StandInChooser(const char* name) {
    engine::Object* object = engine::Object::Create(name);
    dialog = object->AddComponent<UIDialog>();
    object->SetActive(false);
  }
  UIDialog* dialog = nullptr;
};
