// The rating box, the rating question, the invitation prompt and the rating record.
#include "OptionFixture.h"
#include "control/GameSaveData.h"
#include "control/GameSetting.h"
#include "dialogs/GameRate.h"
#include "dialogs/UIMessageBox.h"
#include "dialogs/UIMessageBoxNY.h"
#include "dialogs/UIRateBox.h"
#include "dialogs/UIRateTipBox.h"
#include "dialogs/UITipInvite.h"
#include "engine/core/Clock.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "platform/AppInfo.h"
#include "platform/MessageDefine.h"
#include "platform/Messenger.h"

namespace {

// Checks the prompts that ask for a rating or an invitation: how each button or star changes the
// stored rateNotice or inviteNotice, when the store page opens, and how often the rating question
// falls due. The rating box and the rating question both step rateNotice. GameRate keeps a record
// of its own in GameSaveData, with the times asked and whether the player has rated, and rating in
// the box leaves that record alone. Finished locks are announced by messages, to which an open
// options screen responds.
const std::string kStorePage = "market://details?id=" + platform::AppInfo::Get().packageId;

class RatePromptsTest : public OptionFixture {
 public:
  // The type decides what closing without a rating does: after a win it puts the prompt off, while
  // for an unlock it leaves rateNotice as it was.
  UIRateBox& OpenRateBox(RateType type) {
    UIRateBox& box = *control->uiRateBox;
    box.Show(true, nullptr);
    box.SetType(type);
    Step();
    return box;
  }
  // Counts the filled stars, which stay inactive until a rating is given. Taps therefore go to the
  // stars behind them, in uiStarBGList.
  int FilledStars(const UIRateBox& box) const {
    int shown = 0;
    for (const engine::Object* star : box.uiStarList) shown += star->activeSelf() ? 1 : 0;
    return shown;
  }
};

TEST_F(RatePromptsTest, AnyStarTurnsTheRatingLocksOffFourOrFiveOpenTheStorePage) {
  struct Case {
    int star;  // counted from 1
    bool storePage;
  };
  for (Case c : {Case{1, false}, Case{3, false}, Case{4, true}, Case{5, true}}) {
    SCOPED_TRACE(c.star);
    // The round before has turned the notice off and set the flag, so both are reset; otherwise
    // the checks below would pass without a rating.
    GameSetting::Instance()->rateNotice = UIRateBox::RATE_NOTICE_1;
    control->showRateFinish = false;
    // Opened pages add up over the rounds, so each round compares with its own start: four stars
    // raise the count from 0 to 1, five from 1 to 2.
    const size_t urls = backend.openedUrls().size();
    UIRateBox& box = OpenRateBox(RateType::game_win);
    EXPECT_EQ(FilledStars(box), 0);
    // Stars count from 1 and the list from 0, so the fourth star is entry 3.
    TapObject(*box.uiStarBGList[c.star - 1]);
    TapObject(*box.uiStarBGList[c.star - 1]);  // a double tap rates once
    EXPECT_EQ(FilledStars(box), c.star);
    EXPECT_EQ(store().GetInt("rateNotice", -1), UIRateBox::RATE_NOTICE_OFF);
    EXPECT_TRUE(control->showRateFinish) << "the lift of the locks was not announced";
    EXPECT_EQ(backend.openedUrls().size(), urls + (c.storePage ? 1 : 0));
    if (c.storePage) EXPECT_EQ(backend.openedUrls().back(), kStorePage);
    Step();
    EXPECT_EQ(control->uiMessageBox->IsShowing(), !c.storePage);
    if (!c.storePage) EXPECT_EQ(control->uiMessageBox->uiText->text(), "Thanks for your rating.");
    EXPECT_FALSE(GameRate::Instance()->rated()) << "the box itself does not mark the record";
    StepSeconds(0.6);
    EXPECT_FALSE(box.IsShowing());
    // One to three stars leave the thank-you box open. It is closed here, so that the next round
    // does not find it showing.
    control->uiMessageBox->Show(false, "", nullptr);
    StepSeconds(0.3);
  }
}

TEST_F(RatePromptsTest, ClosingUnratedAfterAWinPutsThePromptOffOpenedForAnUnlockLeavesIt) {
  GameSetting& setting = *GameSetting::Instance();
  // Each close moves the notice one step, from 1 to 2 and from 2 to 3, and the third close leaves
  // it at 3.
  for (int expected : {UIRateBox::RATE_NOTICE_2, UIRateBox::RATE_NOTICE_3, UIRateBox::RATE_NOTICE_3}) {
    TapOn(OpenRateBox(RateType::game_win).uiCloseBtn);
    EXPECT_EQ(store().GetInt("rateNotice", -1), expected);
    StepSeconds(0.6);
  }
  setting.rateNotice = UIRateBox::RATE_NOTICE_1;
  // Saved as well as set, because the check below reads the store, and the loop above has left the
  // third step there.
  setting.Save();
  control->ShowRate2Unlock();
  Step();
  ASSERT_TRUE(control->uiRateBox->IsShowing());
  EXPECT_EQ(control->uiRateBox->type, RateType::unlock);
  TapOn(control->uiRateBox->uiCloseBtn);
  EXPECT_EQ(store().GetInt("rateNotice", -1), UIRateBox::RATE_NOTICE_1) << "the rating lock was lifted unrated";
}

TEST_F(RatePromptsTest, TheRatingQuestionStepsLaterAndRateTurnsTheLocksOff) {
  UIRateTipBox& box = *control->uiRateTipBox;
  GameSetting& setting = *GameSetting::Instance();
  setting.rateNotice = UIRateTipBox::RATE_NOTICE_1;
  for (int expected : {UIRateTipBox::RATE_NOTICE_2, UIRateTipBox::RATE_NOTICE_3}) {
    box.Show(true, nullptr);
    Step();
    TapOn(box.uiLaterBtn);
    EXPECT_EQ(store().GetInt("rateNotice", -1), expected);
    StepSeconds(0.6);
  }
  box.Show(true, nullptr);
  Step();
  TapOn(box.uiRateBtn);
  EXPECT_EQ(store().GetInt("rateNotice", -1), UIRateTipBox::RATE_NOTICE_OFF);
  EXPECT_EQ(backend.openedUrls().back(), kStorePage);
  EXPECT_TRUE(control->showRateFinish);
}

TEST_F(RatePromptsTest, IsShowRateCountsOnlyWhileAllowedAndAnswersEveryIntervalTh) {
  GameRate& rate = *GameRate::Instance();
  std::vector<int> due;
  for (int call = 1; call <= 9; ++call)
    if (rate.IsShowRate(true, 3)) due.push_back(call);
  EXPECT_EQ(due, (std::vector<int>{3, 6, 9}));
  // An interval of 0 never falls due, but the calls still count: 9 from the loop above and 6 here
  // make 15.
  for (int call = 0; call < 6; ++call) EXPECT_FALSE(rate.IsShowRate(true, 0));
  EXPECT_EQ(rate.gameRateClass.askedRateTimes, 15);
  EXPECT_EQ(GameSaveData::Instance()->Load(GameRate::kKey), "{\"askedRateTimes\":15,\"isRated\":false}");

  EXPECT_FALSE(rate.IsShowRate(false, 1)) << "with ads closed";
  rate.Rate(2);
  EXPECT_TRUE(rate.rated());
  EXPECT_TRUE(backend.openedUrls().empty()) << "two stars opened the store page";
  // Once the player has rated, even an interval of 1 does not fall due. Neither this refusal nor
  // the one with ads closed adds to the 15.
  EXPECT_FALSE(rate.IsShowRate(true, 1));
  EXPECT_EQ(rate.gameRateClass.askedRateTimes, 15) << "a refusal was counted";
  EXPECT_EQ(GameSaveData::Instance()->Load(GameRate::kKey), "{\"askedRateTimes\":15,\"isRated\":true}");
  EXPECT_FALSE(control->ShowRate());
}

struct RecordCase {
  const char* name;
  const char* stored;
  int asked;
  bool rated, keptAside;
};

// Each case reads the record into a fresh rating manager, as a new run of the game does.
class GameRateRecordTest : public OptionFixture, public ::testing::WithParamInterface<RecordCase> {};

TEST_P(GameRateRecordTest, AStoredRecordIsReadAnUnreadableOneIsKeptAsideAndCountsAsNew) {
  const RecordCase& c = GetParam();
  engine::FixedClock clock(1709649009);  // 2024-03-05 14:30:09 UTC
  // Stored before the first call of Instance, which is when the record is read. The clock is fixed
  // before that too, because the time becomes part of the key that an unreadable record is kept
  // under.
  GameSaveData::Instance()->Save(GameRate::kKey, c.stored);
  const GameRate& rate = *GameRate::Instance();
  EXPECT_EQ(rate.gameRateClass.askedRateTimes, c.asked);
  EXPECT_EQ(rate.rated(), c.rated);
  const std::string aside = GameSaveData::Instance()->Load(std::string(GameRate::kKey) + ".unreadable-20240305-143009");
  // An unreadable record moves unchanged to the key with the time in its name and leaves its own
  // key. A readable one stays where it is and nothing is set aside.
  EXPECT_EQ(aside, c.keptAside ? c.stored : "");
  EXPECT_EQ(GameSaveData::Instance()->Load(GameRate::kKey), c.keptAside ? "" : c.stored) << "a fresh record was stored unasked";
}

// The garbled record has a word in place of the number and no closing brace. The last argument
// names each test after its case, so those names may hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Records, GameRateRecordTest,
                         ::testing::Values(RecordCase{"none", "", 0, false, false},
                                           RecordCase{"stored", "{\"askedRateTimes\":4,\"isRated\":true}", 4, true, false},
                                           RecordCase{"garbled", "{\"askedRateTimes\":\"four\"", 0, false, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(RatePromptsTest, TheInvitationPromptAnswersOnceWhicheverButton) {
  UITipInvite& prompt = *control->uiTipInvite;
  for (bool confirm : {true, false}) {
    std::vector<bool> answers;
    control->ShowInviteAdBox([&answers](bool yes) { answers.push_back(yes); });
    Step();
    ASSERT_TRUE(prompt.IsShowing());
    engine::Button* button = confirm ? prompt.uiConfirmBtn : prompt.uiLaterBtn;
    TapOn(button);
    // The prompt is still closing when the second tap comes, and the list must keep its single
    // answer.
    TapOn(button);
    EXPECT_EQ(answers, std::vector<bool>{confirm});
    StepSeconds(0.6);
    EXPECT_FALSE(prompt.IsShowing());
  }
}

TEST_F(RatePromptsTest, AFinishedInvitationTurnsTheInviteLocksOffAndSaysSo) {
  // With 0 the lock is already off and the stored value cannot show whether anything happened, so
  // the write count proves that the settings were saved in that round too.
  for (int before : {1, 0}) {
    SCOPED_TRACE(before);
    GameSetting::Instance()->inviteNotice = before;
    const size_t writes = store().writeCount();
    control->ShowInvite2Unlock(true);
    Step();
    ASSERT_TRUE(control->uiMessageBoxNY->IsShowing());
    TapOn(control->uiMessageBoxNY->uiConfirm);
    Step();
    EXPECT_EQ(store().GetInt("inviteNotice", -1), 0);
    EXPECT_GT(store().writeCount(), writes) << "the settings were not saved";
    ASSERT_TRUE(control->uiMessageBox->IsShowing());
    EXPECT_EQ(control->uiMessageBox->uiText->text(), "Congratulation! Check new card back in option");
    control->uiMessageBox->Show(false, "", nullptr);
    StepSeconds(0.3);
  }
}

TEST_F(RatePromptsTest, ALiftedLockRefillsTheOpenThemeChoosersOfTheOpenOptionsScreen) {
  UIOption& option = *Option(0);
  StandInChooser cardBack("CardBackChooser");
  option.uiCardBack = cardBack.dialog;
  int refills = 0;
  option.refreshCardBack = [&refills] { ++refills; };
  platform::Messenger::Broadcast(platform::MessageDefine::ShowFinishRateMessage);
  // With the screen closed the message must not refill anything. Later, with the screen and the
  // chooser both open, the rating message and the invitation message refill once each, which makes
  // 2.
  EXPECT_EQ(refills, 0) << "refilled with the options screen closed";
  Open();
  cardBack.dialog->Show(true, nullptr);
  platform::Messenger::Broadcast(platform::MessageDefine::ShowFinishRateMessage);
  platform::Messenger::Broadcast(platform::MessageDefine::ShowFinishInviteMessage);
  EXPECT_EQ(refills, 2);
  option.uiCardBack = nullptr;
  // The hook refers to a local counter and the screen outlives this function, so the hook must be
  // removed before the test returns.
  option.refreshCardBack = nullptr;
}

}  // namespace
