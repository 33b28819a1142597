// Every text of the statistics and seven-day screens fits its box in every language, in both
// copies, at a size that can still be read.
#include <vector>

#include "RecordScreensFixture.h"
#include "control/UIControl.h"
#include "engine/ui/UIRoot.h"
#include "records/ScoreStats.h"
#include "records/TotalStats.h"
#include "records/UIDaily2.h"
#include "records/UIDaily3.h"
#include "records/UIStatistics.h"

namespace {

class RecordScreensFitTest : public RecordScreensFixture {
 protected:
  // Pixels per unit of the label's own box: the root's, times every scale between them.
  static float PixelsPerUnit(const engine::Label& label) {
    const engine::Object* root = &engine::UIRoot::Find()->object();
    float scale = engine::UIRoot::Find()->pixelsPerUnit();
    for (const engine::Object* o = &label.object(); o && o != root; o = o->parent()) scale *= o->localScale.y;
    return scale;
  }
  void ExpectEveryLabelFits(UIDialog& screen, const std::string& where) {
    for (engine::Label* label : screen.object().GetComponentsInChildren<engine::Label>(false)) {
      if (label->text().empty()) continue;
      const float k = PixelsPerUnit(*label);
      const engine::TextLayout& layout = label->layout();
      const std::string what = where + ": \"" + label->text() + "\" in " + label->object().name();
      EXPECT_LE(layout.width, label->width() * k + 1) << what << " runs past its box";
      EXPECT_LE(layout.height, label->height() * k + 1) << what << " runs out of its box";
      EXPECT_GE(layout.pixelSize, 0.6f * label->fontSize() * k) << what << " shrank too far to read";
    }
  }
  void CheckAllLanguages(const std::vector<UIDialog*>& screens, const char* display) {
    for (const std::string& language : engine::Localization::Main().languages()) {
      engine::Localization::Main().SetLanguage(language);
      for (UIDialog* screen : screens) {
        screen->Show(true, nullptr);
        if (auto* board = dynamic_cast<UIDaily2*>(screen)) board->OnTipBGPress(true);  // held down
        StepSeconds(0.4);
        ExpectEveryLabelFits(*screen, std::string(display) + " " + language);
        screen->UIBase::Show(false);
      }
    }
  }
};

TEST_F(RecordScreensFitTest, EveryTextFitsInEveryLanguageInBothCopies) {
  // The longest figures a player meets: six-digit totals, a streak, a best time past an hour.
  const TotalStats::Stats busy{99999, 88888, 777, true, 1234, 99999, 6000, 9999999};
  TotalStats::Instance()->draw1ModelStats = busy;
  TotalStats::Instance()->draw3ModelStats = busy;
  ScoreStats::Instance()->SetTodayScore(12345, 210, 3599);
  for (ScoreData& day : ScoreStats::Instance()->day7Status) day.score = 12345;
  const auto screensOf = [](int orientation) {
    return std::vector<UIDialog*>{Screen<UIStatistics>(orientation), Screen<UIDaily3>(orientation),
                                  Screen<UIDaily2>(orientation)};
  };
  CheckAllLanguages(screensOf(Orientation::portrait), "portrait");
  SetScreen({1280, 720});
  UIControl::uiControl->ChangeLandscapeLayout();
  Step();
  CheckAllLanguages(screensOf(Orientation::landscape), "landscape");
}

}  // namespace
