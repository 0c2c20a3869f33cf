#pragma once
#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// A signed length of time, exact to the millisecond.
struct TimeSpan {
    std::int64_t milliseconds = 0;

    static TimeSpan FromSeconds(double seconds);  ///< rounded to the nearest ms
    double TotalSeconds() const;
    double TotalMinutes() const;
    double TotalHours() const;
    double TotalDays() const;
    /// Whole days, truncated towards zero: 47 h is 1, -47 h is -1.
    std::int64_t Days() const;

    friend auto operator<=>(const TimeSpan&, const TimeSpan&) = default;
};

/// A local calendar date and time of day, exact to the millisecond, from 0001-01-01 00:00:00
/// to 9999-12-31 23:59:59.999 in the proleptic Gregorian calendar. It never holds an invalid
/// date: parts out of range give the earliest date and an error line, arithmetic that would
/// leave the range stops at its end with an error line.
class DateTime {
  public:
    DateTime() = default;  ///< the earliest date
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
             int millisecond = 0);

    static DateTime MinValue();
    static DateTime MaxValue();
    /// The local time now, as the Clock reports it.
    static DateTime Now();
    static bool IsValid(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
                        int millisecond = 0);

    /// "YYYY-MM-DD HH:MM:SS", 24-hour, the same in every locale; milliseconds are not written.
    std::string ToString() const;
    /// Reads exactly the form ToString() writes; anything else, or a field out of range, is
    /// nullopt.
    static std::optional<DateTime> TryParse(std::string_view text);

    int year() const;
    int month() const;   ///< 1 … 12
    int day() const;     ///< 1 … 31
    int hour() const;    ///< 0 … 23
    int minute() const;  ///< 0 … 59
    int second() const;  ///< 0 … 59
    int millisecond() const;

    DateTime AddMilliseconds(std::int64_t milliseconds) const;
    DateTime AddSeconds(double seconds) const;
    DateTime AddMinutes(double minutes) const;
    DateTime AddHours(double hours) const;
    DateTime AddDays(double days) const;

    DateTime operator+(TimeSpan span) const { return AddMilliseconds(span.milliseconds); }
    DateTime operator-(TimeSpan span) const { return AddMilliseconds(-span.milliseconds); }
    TimeSpan operator-(const DateTime& earlier) const { return {ticks_ - earlier.ticks_}; }
    friend auto operator<=>(const DateTime&, const DateTime&) = default;

  private:
    explicit DateTime(std::int64_t ticks) : ticks_(ticks) {}
    DateTime AddScaled(double amount, double millisecondsPerUnit) const;

    std::int64_t ticks_ = 0;  ///< ms since 0001-01-01 00:00:00
};

/// The local wall clock. Tests pin it to a fixed moment and move it by hand.
class Clock {
  public:
    static DateTime Now();
    /// A moment pins the clock there; nullopt returns it to the real local time.
    static void SetNowForTests(std::optional<DateTime> now);
    /// Moves a pinned clock by the given seconds; a real clock is pinned at now + seconds.
    static void AdvanceForTests(double seconds);
};

}  // namespace engine
