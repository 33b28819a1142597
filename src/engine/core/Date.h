#pragma once

#include <compare>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// A civil date of the proleptic Gregorian calendar.
struct Date {
  int year = 1970, month = 1, day = 1;

  friend auto operator<=>(const Date&, const Date&) = default;

  static bool IsLeapYear(int year);
  static int DaysInMonth(int year, int month);  // 0 for a month outside 1–12
  bool valid() const;

  // Days since 1970-01-01 and back.
  long DaysSinceEpoch() const;
  static Date FromDaysSinceEpoch(long days);

  Date AddDays(long days) const;
  // The same day of another month, clamped to that month's length (31 March − 1 → 28/29 Feb).
  Date AddMonths(int months) const;
  Date PreviousMonth() const { return AddMonths(-1); }
  int DayOfYear() const;  // 1–366
  int Weekday() const;    // Sunday 0 … Saturday 6

  std::string ToMdy() const;  // "MM/dd/yyyy": "03/07/2026"
  std::string ToYmd() const;  // "yyyy-M-d": "2026-3-7"
  // Exactly two digits for month and day, four for the year; nothing else, a real date.
  static std::optional<Date> ParseMdy(std::string_view text);
  // Four digits for the year, one or two for month and day; a real date.
  static std::optional<Date> ParseYmd(std::string_view text);
};

// "January" … "December"; empty for a month outside 1–12.
std::string_view MonthName(int month);

// A local date and time of day.
struct DateTime {
  Date date;
  int hour = 0, minute = 0, second = 0, millisecond = 0;
  std::string ToStamp() const;  // "yyyyMMdd-HHmmss": "20260307-091502", for names of kept copies
  friend auto operator<=>(const DateTime&, const DateTime&) = default;
};

}  // namespace engine
