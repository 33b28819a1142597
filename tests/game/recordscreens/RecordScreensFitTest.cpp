// Every text of the bars and of the screens opened over them (statistics, seven-day screens,
// calendar with its help and notice, options, language chooser) fits its box whole in every
// language, in both copies, at a size that can still be read.
#include <vector>

#include "RecordScreensFixture.h"
#include "control/UIControl.h"
#include "dialogs/UIOption.h"
#include "dialogs/UISelectLanguage.h"
#include "engine/ui/UIRoot.h"
#include "records/ScoreStats.h"
#include "records/TotalStats.h"
#include "records/UIDaily.h"
#include "records/UIDaily2.h"
#include "records/UIDaily3.h"
#include "records/UIDailyInfo.h"
#include "records/UIDailyNotice.h"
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
  // Every label shown, the bars' as well as the open screen's.
  void ExpectEveryLabelFits(const std::string& where) {
    for (engine::Label* label : engine::UIRoot::Find()->object().GetComponentsInChildren<engine::Label>(false)) {
      if (label->text().empty()) continue;
      const float k = PixelsPerUnit(*label);
      const engine::TextLayout& layout = label->layout();
      const std::string what = where + ": \"" + label->text() + "\" in " + label->object().name();
      EXPECT_LE(layout.width, label->width() * k + 1) << what << " runs past its box";
      EXPECT_LE(layout.height, label->height() * k + 1) << what << " runs out of its box";
      EXPECT_GE(layout.pixelSize, 0.6f * label->fontSize() * k) << what << " shrank too far to read";
      std::string shown;
      for (const engine::PlacedRun& run : layout.runs) shown += run.text;
      EXPECT_TRUE(shown.find("\xe2\x80\xa6") == std::string::npos || label->text().find("\xe2\x80\xa6") != std::string::npos)
          << what << " is cut short";
    }
  }
  void CheckAllLanguages(const std::vector<UIDialog*>& screens, const char* display) {
    for (size_t i = 0; i < screens.size(); ++i) ASSERT_NE(screens[i], nullptr) << display << " screen " << i;
    for (const std::string& language : engine::Localization::Main().languages()) {
      engine::Localization::Main().SetLanguage(language);
      for (UIDialog* screen : screens) {
        screen->Show(true, nullptr);
        if (auto* board = dynamic_cast<UIDaily2*>(screen)) board->OnTipBGPress(true);  // held down
        StepSeconds(0.4);
        ExpectEveryLabelFits(std::string(display) + " " + language + " " + screen->object().name());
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
    return std::vector<UIDialog*>{Screen<UIStatistics>(orientation),    Screen<UIDaily3>(orientation),
                                  Screen<UIDaily2>(orientation),        Screen<UIDaily>(orientation),
                                  Screen<UIDailyInfo>(orientation),     Screen<UIDailyNotice>(),
                                  Screen<UIOption>(orientation),        Screen<UISelectLanguage>(orientation)};
  };
  CheckAllLanguages(screensOf(Orientation::portrait), "portrait");
  SetScreen({1280, 720});
  UIControl::uiControl->ChangeLandscapeLayout();
  Step();
  CheckAllLanguages(screensOf(Orientation::landscape), "landscape");
}

}  // namespace
