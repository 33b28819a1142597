/*
 * Checks where the game's date comes from and when a change of date is announced. One test
 * installs a fake network source, the others rely on the fixture's fixed device clock, and a
 * listener counts the day-changed messages.
 */
#include <optional>

#include "RecordsFixture.h"
#include "platform/MessageDefine.h"
#include "platform/Messenger.h"
#include "platform/NetworkTime.h"
#include "records/NtpClient.h"

namespace {

class FakeNetworkTime : public platform::NetworkTime {
 public:
  std::optional<int64_t> UnixMilliseconds() override { return answer; }
  std::optional<int64_t> answer;
};

class NtpClientTest : public RecordsFixture {
 protected:
  void SetUp() override {
    RecordsFixture::SetUp();
    listener_ =
        platform::Messenger::AddListener<>(platform::MessageDefine::DayChangedMessage, [this] { ++dayChanges; });
  }
  void TearDown() override {
    // The callback captures this fixture, and the installed source is a local of a test body that
    // has already ended, so neither may stay registered.
    platform::Messenger::RemoveListener(platform::MessageDefine::DayChangedMessage, listener_);
    platform::NetworkTime::Install(nullptr);
    RecordsFixture::TearDown();
  }
  static NtpClient& Client() { return *NtpClient::Instance(); }
  int dayChanges = 0;

 private:
  int listener_ = 0;
};

TEST_F(NtpClientTest, TheNetworkTimeIsUsedWhereThePlatformHasOne) {
  FakeNetworkTime network;
  platform::NetworkTime::Install(&network);
  EXPECT_EQ(Client().today(), kToday) << "no answer from the network: the device's clock";
  // Two days ahead of the device's date, so this answer cannot be mistaken for the fallback.
  network.answer = (engine::Date{2026, 3, 12}.DaysSinceEpoch() * 86'400LL + 8 * 3'600LL) * 1000;
  EXPECT_TRUE(Client().Refresh());
  EXPECT_EQ(Client().today(), (engine::Date{2026, 3, 12}));
  EXPECT_EQ(Client().now().hour, 8);
  EXPECT_EQ(dayChanges, 1);
}

TEST_F(NtpClientTest, MidnightIsNoticedWhileTheGameRuns) {
  SetClock(kToday, 23);
  EXPECT_EQ(Client().today(), kToday);
  // From 23:00, 3590 s lead to 23:59:50; the next 20 s end at 00:00:10.
  Run(3590);
  EXPECT_EQ(dayChanges, 0) << "still the same date";
  Run(20);
  EXPECT_EQ(Client().today(), (engine::Date{2026, 3, 11}));
  EXPECT_EQ(dayChanges, 1) << "one message for one new date";
}

TEST_F(NtpClientTest, ResumingReadsTheTimeAgain) {
  EXPECT_EQ(Client().today(), kToday);
  // The same instant seen in a time zone already past midnight: only the resume notices it.
  engine::Clock::SetFixed(engine::Clock::UnixMilliseconds(), 13 * 3'600);
  Step();
  EXPECT_EQ(Client().today(), kToday);
  // Noon plus 13 hours is 01:00 on 11 March, yet the ordinary frame above kept the old date.
  backend.Pause();
  backend.ResumeApp();
  Step(2);
  EXPECT_EQ(Client().today(), (engine::Date{2026, 3, 11}));
  EXPECT_EQ(dayChanges, 1);
}

}  // namespace
