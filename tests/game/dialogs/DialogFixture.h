#pragma once

#include <string>
#include <vector>

#include "../deals/DealFixture.h"
#include "engine/core/Object.h"
#include "engine/data/Localization.h"
#include "engine/ui/UIRoot.h"
#include "table/MoveRule.h"

// The game scene with its dialogs and the deal tables read, tapped through real pointer events.
class DialogFixture : public DealFixture {
 public:
  void SetUp() override {
    ASSERT_TRUE(engine::Localization::Main().Load(Assets() / "localization.csv"));
    engine::Localization::Main().SetLanguage("English");
    DealFixture::SetUp();
  }
  void TearDown() override { engine::Localization::Main().SetLanguage("English"); }

  // A tap at the centre of `object`'s box, as the player's finger would land.
  void TapObject(const engine::Object& object) {
    engine::UIRoot* root = engine::UIRoot::Find();
    const engine::Vec3 at = root->object().WorldToLocal(object.WorldPosition());
    backend.Tap(ScreenOf(at));
    Step();
  }
  template <class Widget>
  void TapOn(const Widget* widget) {
    ASSERT_NE(widget, nullptr);
    TapObject(widget->object());
  }
  void StepSeconds(double seconds) { Step(static_cast<int>(seconds * 60 + 0.5)); }

  // Draw items of the last present whose texture came from a file named `stem` (any folder).
  int DrawnCount(const std::string& stem) const {
    int count = 0;
    for (const auto& item : backend.lastDrawList().items) {
      const auto* t = backend.texture(item.texture);
      if (t && t->path.find("/" + stem + ".") != std::string::npos) ++count;
    }
    return count;
  }
  std::vector<engine::DrawItem> Drawn(const std::string& stem) const {
    std::vector<engine::DrawItem> out;
    for (const auto& item : backend.lastDrawList().items) {
      const auto* t = backend.texture(item.texture);
      if (t && t->path.find("/" + stem + ".") != std::string::npos) out.push_back(item);
    }
    return out;
  }
};
