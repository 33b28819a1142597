// The more-games dialog in the game scene: the bar's button as the remote configuration says,
// the list's apps in their item views, a tap opening the store page, and every way it closes.
#include <functional>
#include <string>

#include "../ads/ScriptedAds.h"
#include "../dialogs/DialogFixture.h"
#include "control/Orientation.h"
#include "control/UIBottom.h"
#include "control/UIControl.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Texture.h"
#include "platform/RemoteSettings.h"
#include "services/AdConfig.h"
#include "services/AdMoreGames.h"
#include "services/UIAdGameItem.h"
#include "services/UIAdMoreGames.h"

namespace {

class MoreGamesDialogTest : public DialogFixture {
 public:
  // The installed settings point to the member `remote`, so they are taken out before the fixture
  // and its members go away.
  void TearDown() override {
    platform::RemoteSettings::Install(nullptr);
    DialogFixture::TearDown();
  }
  UIControl& ui() const { return *UIControl::uiControl; }
  // Looks up the copy of the current display on each call. After a turn it therefore returns the
  // other dialog, and a check on the one that was open needs its own pointer or index.
  UIAdMoreGames& dialog() const { return *ui().uiAdMoreGames[ui().currentOrientation]; }
  // The next start of the game, whose start-up reads `appOpts` as the remote "app_opts".
  void Configure(const std::string& appOpts) {
    remote.values["app_opts"] = appOpts;
    platform::RemoteSettings::Install(&remote);
    Relaunch();
  }
  // A failed assert in a helper leaves only the helper, not the test that called it, so the checks
  // after Open still run.
  void Open() {
    ui().ShowMoreGames();
    StepSeconds(0.3);
    ASSERT_TRUE(dialog().IsShowing());
  }

  scripted::Settings remote;
};

TEST_F(MoreGamesDialogTest, TheBarShowsMoreGamesOnlyWhenTheConfigurationOpensIt) {
  // Only the exact value 1 shows the button. Opening ads alone does not, as the last case proves.
  const struct {
    const char* appOpts;
    bool shown;
  } cases[] = {{"recommend_is_open=1", true}, {"recommend_is_open=0", false}, {"recommend_is_open=2", false},
               {"ad_is_open=1", false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.appOpts);
    Configure(c.appOpts);
    Step();
    EXPECT_EQ(ui().bottom()->uiAdMoreGames->activeSelf(), c.shown);
    ui().ChangeLandscapeLayout();
    Step();
    EXPECT_EQ(ui().bottom()->uiAdMoreGames->activeSelf(), c.shown) << "the other display's bar";
  }
}

TEST_F(MoreGamesDialogTest, TheButtonOpensTheDialogWithEveryAppOfTheList) {
  Configure("recommend_is_open=1");
  Step();
  TapOn(ui().bottom()->uiAdMoreGamesBtn);
  StepSeconds(0.3);
  ASSERT_TRUE(dialog().IsShowing());
  const std::vector<AdGame>& games = AdMoreGames::Instance()->GetAllAdGames();
  // Checked before the loop, which uses one index for both the views and the list.
  ASSERT_EQ(dialog().uiAdGameItems.size(), games.size());
  for (size_t i = 0; i < games.size(); ++i) {
    UIAdGameItem* item = dialog().uiAdGameItems[i];
    SCOPED_TRACE(games[i].mAppId);
    EXPECT_TRUE(item->object().activeInHierarchy());
    EXPECT_EQ(item->mAppName->text(), games[i].mAppName);
    // Compares the label's translation key and not its shown text, so the check does not depend on
    // the language.
    EXPECT_EQ(item->mAppdesc->key(), games[i].mAppDesc);
    ASSERT_NE(item->mAppIcon->texture(), nullptr) << "no icon under Ads/";
    EXPECT_EQ(item->mAppIcon->texture()->name(), games[i].mAppId);
  }
}

TEST_F(MoreGamesDialogTest, EachDisplayOpensItsOwnCopy) {
  for (int orientation : {Orientation::landscape, Orientation::portrait}) {
    if (orientation == Orientation::landscape) ui().ChangeLandscapeLayout();
    else ui().ChangePortraitLayout();
    Step();
    Open();
    EXPECT_TRUE(ui().uiAdMoreGames[orientation]->IsShowing());
    // The two orientations are the indices 0 and 1, so 1 - orientation is the other display's
    // copy.
    EXPECT_FALSE(ui().uiAdMoreGames[1 - orientation]->IsShowing());
    // Closed before the next turn, while dialog() still means the copy that was opened.
    dialog().OnClose();
    StepSeconds(0.6);
  }
}

TEST_F(MoreGamesDialogTest, ViewsBeyondTheListAreHidden) {
  std::vector<AdGame>& games = AdMoreGames::Instance()->GetAllAdGames();
  // Cuts the manager's own list through the reference, and before Open, since the views are filled
  // when the dialog opens. Views 0 to 2 keep an app; the ones after them must be hidden and hold
  // none.
  games.resize(3);
  Open();
  for (size_t i = 0; i < dialog().uiAdGameItems.size(); ++i) {
    UIAdGameItem* item = dialog().uiAdGameItems[i];
    EXPECT_EQ(item->object().activeSelf(), i < 3) << "view " << i;
    EXPECT_EQ(item->mAdGame.has_value(), i < 3) << "view " << i;
  }
}

TEST_F(MoreGamesDialogTest, ATapOpensTheStorePageWithTheEscapedReferrer) {
  Open();
  UIAdGameItem* item = dialog().uiAdGameItems[2];
  // The view must hold an app before its id is read on the next line.
  ASSERT_TRUE(item->mAdGame);
  const std::string appId = item->mAdGame->mAppId;
  TapOn(item);
  ASSERT_EQ(backend.openedUrls().size(), 1u);
  // Inside the referrer "=" is written %3D and "&" is written %26. Unescaped, the "&" would end
  // the referrer and make utm_campaign a parameter of the store address itself.
  EXPECT_EQ(backend.openedUrls()[0], "market://details?id=" + appId +
                                         "&referrer=utm_source%3Dnet.tolvaren.solitaire%26utm_campaign%3DMoreGames");
  EXPECT_TRUE(dialog().IsShowing()) << "the dialog stays for the next app";
}

TEST_F(MoreGamesDialogTest, CloseTheBackKeyAndATurnOfTheDisplayCloseIt) {
  const struct {
    const char* name;
    // The functions capture nothing and get the fixture as an argument. They reach its helpers
    // through a reference to the fixture class, which is why those helpers are public and not
    // protected.
    std::function<void(MoreGamesDialogTest&)> close;
  } cases[] = {
      {"close button", [](MoreGamesDialogTest& t) { t.TapOn(t.dialog().uiConfirm); }},
      {"tap beside the box", [](MoreGamesDialogTest& t) {
         t.backend.Tap({20, 20});
         t.Step();
       }},
      {"back key", [](MoreGamesDialogTest& t) {
         t.backend.PressBack();
         t.Step();
       }},
      {"turn", [](MoreGamesDialogTest& t) {
         t.ui().ChangeLandscapeLayout();
         t.Step();
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Open();
    c.close(*this);
    StepSeconds(0.6);
    // Looks at both copies: after a turn dialog() is the other display's, so checking that alone
    // would miss the first one left open.
    for (UIAdMoreGames* copy : ui().uiAdMoreGames) EXPECT_FALSE(copy->IsShowing());
    // A tap meant to close must not also land on an app and open its store page.
    EXPECT_TRUE(backend.openedUrls().empty());
    // Undoes the turn of the last case, so every round begins on the same display.
    ui().ChangePortraitLayout();
    Step();
  }
  EXPECT_EQ(ui().bottom(), ui().uiBottom[Orientation::portrait]);
  EXPECT_EQ(backend.backgroundRequests(), 0) << "the back key closed the dialog instead of leaving the game";
}

}  // namespace
