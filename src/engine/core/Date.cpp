/*
 * Converts civil dates to and from a day count, and formats and parses them. Day steps, weekdays
 * and the day of the year go through that count, while month steps use a running month index.
 * Parsing eats a string_view from the front, one number or separator at a time, and succeeds only
 * when nothing is left over and the date exists.
 */
#include "engine/core/Date.h"

#include <algorithm>
#include <array>

#include <fmt/format.h>

namespace engine {
namespace {

// Reads exactly `minDigits`..`maxDigits` decimal digits from the front of `text`.
std::optional<int> TakeNumber(std::string_view& text, int minDigits, int maxDigits) {
  // The view moves on only on success. With at most 2 digits, "123" gives 12 and leaves "3", which
  // the caller's separator check then refuses.
  int value = 0, digits = 0;
  while (digits < maxDigits && digits < static_cast<int>(text.size()) && text[digits] >= '0' &&
         text[digits] <= '9') {
    value = value * 10 + (text[digits] - '0');
    ++digits;
  }
  if (digits < minDigits) return std::nullopt;
  text.remove_prefix(digits);
  return value;
}

bool TakeChar(std::string_view& text, char c) {
  if (text.empty() || text.front() != c) return false;
  text.remove_prefix(1);
  return true;
}

std::optional<Date> Checked(Date date) {
  if (!date.valid()) return std::nullopt;
  return date;
}

}  // namespace

bool Date::IsLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

int Date::DaysInMonth(int year, int month) {
  static constexpr std::array<int, 12> days{31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  if (month < 1 || month > 12) return 0;
  return month == 2 && IsLeapYear(year) ? 29 : days[month - 1];
}

// A bad month needs no test of its own: DaysInMonth returns 0 for it, and no day of 1 or more
// fits.
bool Date::valid() const { return year >= 1 && day >= 1 && day <= DaysInMonth(year, month); }

// Civil-day arithmetic after H. Hinnant's days_from_civil / civil_from_days.
long Date::DaysSinceEpoch() const {
  // Years run from March here, which puts the leap day last; January and February count towards
  // the year before.
  const long y = month <= 2 ? year - 1 : year;
  // An era is 400 years, or 146,097 days. Taking off 399 first makes the division round down for
  // negative years: y = -1 gives era -1 and yoe 399.
  const long era = (y >= 0 ? y : y - 399) / 400;
  const long yoe = y - era * 400;
  const long mp = (month + 9) % 12;
  // The fraction is the number of days before month mp, with March as 0: April gives 155 / 5 = 31,
  // May 308 / 5 = 61.
  const long doy = (153 * mp + 2) / 5 + day - 1;
  const long doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  // The shift makes 1970-01-01 day 0: era 4 and doe 135,080 give 584,388 + 135,080 - 719,468 = 0.
  return era * 146097 + doe - 719468;
}

Date Date::FromDaysSinceEpoch(long days) {
  days += 719468;
  const long era = (days >= 0 ? days : days - 146096) / 146097;
  const long doe = days - era * 146097;
  // Leap days are taken out before dividing by 365. On the era's last day, doe 146,096, this is
  // (146,096 - 100 + 4 - 1) / 365 = 399, where a plain division would give 400.
  const long yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const long doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const long mp = (5 * doy + 2) / 153;
  const int d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
  const int m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
  // January and February close the March-based year, so they get 1 added to return to the civil
  // year.
  const int y = static_cast<int>(yoe + era * 400 + (m <= 2));
  return {y, m, d};
}

Date Date::AddDays(long days) const { return FromDaysSinceEpoch(DaysSinceEpoch() + days); }

Date Date::AddMonths(int months) const {
  // Counts months from year 0. For 31 March 2026 and -1 the index is 24,312 + 2 - 1 = 24,313,
  // which gives year 2026, month 2, and the day drops from 31 to 28.
  long index = static_cast<long>(year) * 12 + (month - 1) + months;
  long y = index >= 0 ? index / 12 : (index - 11) / 12;
  int m = static_cast<int>(index - y * 12) + 1;
  int d = std::min(day, DaysInMonth(static_cast<int>(y), m));
  return {static_cast<int>(y), m, d};
}

int Date::DayOfYear() const {
  return static_cast<int>(DaysSinceEpoch() - Date{year, 1, 1}.DaysSinceEpoch()) + 1;
}

int Date::Weekday() const {
  long weekday = (DaysSinceEpoch() + 4) % 7;  // 1970-01-01 was a Thursday
  // The remainder keeps the sign of the dividend: day -5, 1969-12-27, gives -1, which becomes 6, a
  // Saturday.
  if (weekday < 0) weekday += 7;
  return static_cast<int>(weekday);
}

std::string Date::ToMdy() const { return fmt::format("{:02}/{:02}/{:04}", month, day, year); }
std::string Date::ToYmd() const { return fmt::format("{}-{}-{}", year, month, day); }

std::string DateTime::ToStamp() const {
  return fmt::format("{:04}{:02}{:02}-{:02}{:02}{:02}", date.year, date.month, date.day, hour, minute, second);
}

std::optional<Date> Date::ParseMdy(std::string_view text) {
  auto m = TakeNumber(text, 2, 2);
  if (!m || !TakeChar(text, '/')) return std::nullopt;
  auto d = TakeNumber(text, 2, 2);
  if (!d || !TakeChar(text, '/')) return std::nullopt;
  auto y = TakeNumber(text, 4, 4);
  if (!y || !text.empty()) return std::nullopt;
  return Checked({*y, *m, *d});
}

std::optional<Date> Date::ParseYmd(std::string_view text) {
  auto y = TakeNumber(text, 4, 4);
  if (!y || !TakeChar(text, '-')) return std::nullopt;
  auto m = TakeNumber(text, 1, 2);
  if (!m || !TakeChar(text, '-')) return std::nullopt;
  auto d = TakeNumber(text, 1, 2);
  if (!d || !text.empty()) return std::nullopt;
  return Checked({*y, *m, *d});
}

std::string_view MonthName(int month) {
  static constexpr std::array<std::string_view, 12> names{
      "January", "February", "March",     "April",   "May",      "June",
      "July",    "August",   "September", "October", "November", "December"};
  if (month < 1 || month > 12) return {};
  return names[month - 1];
}

}  // namespace engine
