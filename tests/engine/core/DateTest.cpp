/*
 * Tests calendar arithmetic, the stored text forms of a date and the clock that supplies the
 * present time. The date tests are tables of known values and need no clock. The clock tests put a
 * FixedClock in place for the length of a scope, move it by hand and read it through the static
 * Clock functions. That replacement is global, so each one must end with its scope.
 */
#include "engine/core/Clock.h"
#include "engine/core/Date.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

struct CalendarCase {
  Date date;
  int dayOfYear;
  int weekday;  // Sunday 0
  int daysInMonth;
};

TEST(DateTest, CalendarTable) {
  const CalendarCase cases[] = {
      {{2024, 12, 31}, 366, 2, 31},  // leap year's last day, a Tuesday
      {{2023, 12, 31}, 365, 0, 31},
      {{2024, 2, 29}, 60, 4, 29},
      {{2023, 3, 1}, 60, 3, 31},
      {{2000, 2, 15}, 46, 2, 29},  // divisible by 400: leap
      {{1900, 2, 15}, 46, 4, 28},  // divisible by 100: not
      {{1970, 1, 1}, 1, 4, 31},
      {{1969, 12, 31}, 365, 3, 31},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.date.ToYmd());
    EXPECT_EQ(c.date.DayOfYear(), c.dayOfYear);
    EXPECT_EQ(c.date.Weekday(), c.weekday);
    EXPECT_EQ(Date::DaysInMonth(c.date.year, c.date.month), c.daysInMonth);
    // The way there and back must agree on both sides of 1970-01-01, so the table includes the day
    // before it.
    EXPECT_EQ(Date::FromDaysSinceEpoch(c.date.DaysSinceEpoch()), c.date);
  }
}

TEST(DateTest, ArithmeticCrossesMonthsAndYears) {
  EXPECT_EQ((Date{2024, 2, 28}).AddDays(1), (Date{2024, 2, 29}));
  EXPECT_EQ((Date{2023, 12, 31}).AddDays(1), (Date{2024, 1, 1}));
  EXPECT_EQ((Date{2024, 3, 1}).AddDays(-1), (Date{2024, 2, 29}));
  EXPECT_EQ((Date{2026, 1, 5}).AddDays(-6), (Date{2025, 12, 30}));
  EXPECT_EQ((Date{2026, 1, 15}).PreviousMonth(), (Date{2025, 12, 15}));
  // The day is cut to the length of the target month: 31 March goes back to 29 February in 2024
  // but to 28 February in 2023.
  EXPECT_EQ((Date{2024, 3, 31}).PreviousMonth(), (Date{2024, 2, 29}));
  EXPECT_EQ((Date{2023, 3, 31}).PreviousMonth(), (Date{2023, 2, 28}));
  EXPECT_EQ((Date{2025, 11, 30}).AddMonths(3), (Date{2026, 2, 28}));
}

TEST(DateTest, FormatsAndParsesBothStoredForms) {
  const Date d{2026, 3, 7};
  EXPECT_EQ(d.ToMdy(), "03/07/2026");
  EXPECT_EQ(d.ToYmd(), "2026-3-7");
  EXPECT_EQ((DateTime{d, 9, 5, 2}).ToStamp(), "20260307-090502");
  EXPECT_EQ(Date::ParseMdy("03/07/2026"), d);
  EXPECT_EQ(Date::ParseYmd("2026-3-7"), d);
  // The year-first form is written without leading zeros but read with or without them; the
  // slashed form insists on two digits for month and day.
  EXPECT_EQ(Date::ParseYmd("2026-03-07"), d);
  EXPECT_EQ(Date::ParseMdy("02/29/2024"), (Date{2024, 2, 29}));
}

TEST(DateTest, ParseFailuresGiveNothing) {
  // Covers wrong widths, wrong separators, trailing characters and days that don't exist, such as
  // 29 February 2023. All of them must give an empty result, not a corrected date.
  for (const char* text : {"", "3/7/2026", "03/07/26", "13/01/2026", "02/29/2023", "00/10/2026",
                           "04/31/2026", "03/07/2026 ", "03-07-2026", "ab/cd/efgh", "03/07/20266"}) {
    EXPECT_FALSE(Date::ParseMdy(text)) << text;
  }
  for (const char* text : {"", "26-3-7", "2026-3", "2026-13-1", "2026-2-30", "2026-3-7-", "2026-003-7",
                           "2026/3/7", "-2026-3-7"}) {
    EXPECT_FALSE(Date::ParseYmd(text)) << text;
  }
}

TEST(DateTest, MonthNamesInEnglish) {
  EXPECT_EQ(MonthName(1), "January");
  EXPECT_EQ(MonthName(9), "September");
  EXPECT_EQ(MonthName(12), "December");
  // Months outside 1 to 12 give an empty name.
  EXPECT_EQ(MonthName(0), "");
  EXPECT_EQ(MonthName(13), "");
}

TEST(ClockTest, FixedClockGivesUtcAndLocalTime) {
  // 2026-01-01 02:30:15.250 UTC, seen from a zone five hours behind: still New Year's Eve.
  FixedClock clock(1767234615, -5 * 3600);
  // Advance counts in milliseconds, while AdvanceSeconds below counts in seconds.
  Clock::Advance(250);
  EXPECT_EQ(Clock::UnixSeconds(), 1767234615);
  const DateTime local = Clock::LocalNow();
  EXPECT_EQ(local.date, (Date{2025, 12, 31}));
  EXPECT_EQ(local.hour, 21);
  EXPECT_EQ(local.minute, 30);
  EXPECT_EQ(local.second, 15);
  EXPECT_EQ(local.millisecond, 250);
  // Local milliseconds are the UTC count shifted by the zone: 1767216615 s, times 1000, plus 250.
  // The LL suffix makes the product 64-bit, as it would not fit in 32.
  EXPECT_EQ(Clock::LocalMilliseconds(), (1767234615 - 5 * 3600) * 1000LL + 250);
  // 21:30 plus three hours is 00:30, so the local date moves on to New Year's Day.
  clock.AdvanceSeconds(3 * 3600);
  EXPECT_EQ(Clock::LocalToday(), (Date{2026, 1, 1}));
}

TEST(ClockTest, SystemClockIsBackAfterTheFixedOne) {
  { FixedClock clock(0); }
  // The braces above ended the fixed clock's life, and its destruction alone must bring the system
  // clock back. The next check would fail if time still stood at 0.
  EXPECT_FALSE(Clock::fixed());
  EXPECT_GT(Clock::UnixSeconds(), 1700000000);
}

}  // namespace
}  // namespace engine
