/*
 * Exercises DateTime, TimeSpan and Clock: text conversion, calendar arithmetic, range limits and a
 * current time that tests can replace. Expected values come from literals or from the C library's
 * calendar functions. Bad input doesn't throw; it gives a usable date and an error line, so the
 * fixture captures the log and several tests of ordinary input also check that it holds no errors.
 * The replaced time outlives a single test, so the fixture releases it after each one.
 */
#include <gtest/gtest.h>
#include <time.h>

#include <algorithm>
#include <array>
#include <limits>
#include <string>

#include "engine/core/Clock.h"
#include "engine/core/Debug.h"

namespace {

using engine::Clock;
using engine::DateTime;
using engine::TimeSpan;

class ClockTest : public ::testing::Test {
  protected:
    // Runs even after a failed assertion, so a test may leave its pinned time in place.
    void TearDown() override { Clock::SetNowForTests(std::nullopt); }
    engine::Debug::Capture log;
};

// Covers the first and last years, a leap day in 2024, and the day after 28 February in 1900,
// which was no leap year.
TEST_F(ClockTest, TextRoundTripsAtTheEdgesOfTheCalendar) {
    for (const char* text : {"0001-01-01 00:00:00", "9999-12-31 23:59:59", "2024-02-29 12:00:00",
                             "2026-12-26 08:15:03", "1900-03-01 00:00:00"}) {
        const auto parsed = DateTime::TryParse(text);
        ASSERT_TRUE(parsed.has_value()) << text;
        EXPECT_EQ(parsed->ToString(), text);
    }
    EXPECT_EQ(log.Errors(), 0);
}

TEST_F(ClockTest, PartsAreWhatWasGiven) {
    const DateTime moment(2026, 12, 26, 8, 15, 3, 250);
    EXPECT_EQ(moment.year(), 2026);
    EXPECT_EQ(moment.month(), 12);
    EXPECT_EQ(moment.day(), 26);
    EXPECT_EQ(moment.hour(), 8);
    EXPECT_EQ(moment.minute(), 15);
    EXPECT_EQ(moment.second(), 3);
    EXPECT_EQ(moment.millisecond(), 250);
    EXPECT_EQ(moment.ToString(), "2026-12-26 08:15:03");
}

// Several of these texts have the right length of 19 characters, so a length check alone would let
// them in: the "T" separator, the signs that a lenient number parser accepts, and the single-digit
// hour padded with a trailing space.
TEST_F(ClockTest, ParseRejectsEveryOtherText) {
    for (const char* text : {
             "",
             "2026-12-26",
             "2026-12-26T08:15:03",
             "2026-12-26 08:15:03 ",
             " 2026-12-26 08:15:03",
             "2026-12-26 08:15:03.500",
             "2026/12/26 08:15:03",
             "2026-12-2a 08:15:03",
             "+026-12-26 08:15:03",
             "-026-12-26 08:15:03",
             "2026-12-26 8:15:03 ",
             "0000-01-01 00:00:00",
             "2026-00-10 00:00:00",
             "2026-13-01 00:00:00",
             "2026-02-29 00:00:00",
             "1900-02-29 00:00:00",
             "2026-04-31 00:00:00",
             "2026-12-00 00:00:00",
             "2026-12-26 24:00:00",
             "2026-12-26 08:60:00",
             "2026-12-26 08:15:60",
             "12/26/2026 8:15:03 AM",
         }) {
        EXPECT_FALSE(DateTime::TryParse(text).has_value()) << '"' << text << '"';
    }
    // The explicit length keeps the NUL as the 19th character; building the string from the
    // literal alone would stop at 18 and only test the length.
    const std::string withNul("2026-12-26 08:15:0\0", 19);
    EXPECT_FALSE(DateTime::TryParse(withNul).has_value());
    EXPECT_EQ(log.Errors(), 0);
}

TEST_F(ClockTest, DayCountsAgreeWithTheSystemCalendar) {
    // Every day from 1900 to 2200 against the C library's own civil-date conversion.
    const DateTime epoch(1970, 1, 1);
    // Day -25567 is 1900-01-01 and day 84006 is 2200-01-01. The range takes in 1900 and 2100,
    // which are not leap years, and 2000, which is.
    for (long long day = -25567; day <= 84006; ++day) {
        const time_t seconds = static_cast<time_t>(day * 86400);
        tm civil{};
        ASSERT_NE(gmtime_r(&seconds, &civil), nullptr);
        // tm counts years from 1900 and months from 0, hence the two offsets.
        const DateTime date(civil.tm_year + 1900, civil.tm_mon + 1, civil.tm_mday);
        // Both directions are checked: date to day number by subtraction, and day number back to
        // date by AddDays. ASSERT stops at the first mismatch instead of printing thousands.
        ASSERT_EQ((date - epoch).Days(), day) << date.ToString();
        ASSERT_EQ(epoch.AddDays(static_cast<double>(day)), date) << day;
    }
    EXPECT_EQ(log.Errors(), 0);
}

// Each row parses a start, applies one move and compares the text. The lambdas capture nothing, so
// they convert to the plain function pointer in Case. In the last row, taking one millisecond from
// midnight gives 23:59:59.999 on the day before, and ToString leaves the milliseconds out.
TEST_F(ClockTest, AddingCarriesAcrossMidnightMonthsYearsAndLeapDays) {
    struct Case {
        const char* from;
        DateTime (*move)(const DateTime&);
        const char* to;
    };
    const Case cases[] = {
        {"2024-02-28 23:59:59", [](const DateTime& d) { return d.AddSeconds(1); },
         "2024-02-29 00:00:00"},
        {"2023-02-28 23:59:59", [](const DateTime& d) { return d.AddSeconds(1); },
         "2023-03-01 00:00:00"},
        {"2023-12-31 23:30:00", [](const DateTime& d) { return d.AddMinutes(30); },
         "2024-01-01 00:00:00"},
        {"2024-03-01 03:00:00", [](const DateTime& d) { return d.AddHours(-4); },
         "2024-02-29 23:00:00"},
        {"2026-12-26 08:15:03", [](const DateTime& d) { return d.AddHours(4); },
         "2026-12-26 12:15:03"},
        {"2026-12-26 08:15:03", [](const DateTime& d) { return d.AddDays(1.5); },
         "2026-12-27 20:15:03"},
        {"2000-02-28 00:00:00", [](const DateTime& d) { return d.AddDays(1); },
         "2000-02-29 00:00:00"},
        {"1900-02-28 00:00:00", [](const DateTime& d) { return d.AddDays(1); },
         "1900-03-01 00:00:00"},
        {"2026-01-01 00:00:00", [](const DateTime& d) { return d.AddSeconds(-0.001); },
         "2025-12-31 23:59:59"},
    };
    for (const Case& c : cases) {
        const auto from = DateTime::TryParse(c.from);
        ASSERT_TRUE(from.has_value()) << c.from;
        EXPECT_EQ(c.move(*from).ToString(), c.to) << c.from;
    }
}

// The span is 47 hours and half a second, or 169200.5 seconds. The Total functions keep the
// fraction, while Days() cuts towards zero: just under two days gives 1, and the negated span
// gives -1, where rounding down would give -2.
TEST_F(ClockTest, DifferencesAreSignedSpans) {
    const DateTime earlier(2026, 12, 26, 8, 0, 0);
    const DateTime later = earlier.AddHours(47).AddMilliseconds(500);
    const TimeSpan span = later - earlier;
    EXPECT_DOUBLE_EQ(span.TotalSeconds(), 47 * 3600 + 0.5);
    EXPECT_DOUBLE_EQ(span.TotalMinutes(), 47 * 60 + 0.5 / 60);
    EXPECT_DOUBLE_EQ(span.TotalHours(), 47 + 0.5 / 3600);
    EXPECT_DOUBLE_EQ(span.TotalDays(), (47 * 3600 + 0.5) / 86400);
    EXPECT_EQ(span.Days(), 1);
    EXPECT_EQ((earlier - later).Days(), -1);
    EXPECT_EQ((earlier - earlier).milliseconds, 0);
    EXPECT_EQ(earlier + span, later);
    EXPECT_EQ(later - span, earlier);
    // 1.0006 seconds is 1000.6 milliseconds, which is rounded to the nearest whole one, not cut to
    // 1000.
    EXPECT_EQ(TimeSpan::FromSeconds(1.0006).milliseconds, 1001);
}

// The two moments differ by a single millisecond, so comparing whole seconds would not tell them
// apart.
TEST_F(ClockTest, ComparisonsFollowTime) {
    const DateTime a(2026, 12, 26, 8, 15, 3);
    const DateTime b(2026, 12, 26, 8, 15, 3, 1);
    EXPECT_LT(a, b);
    EXPECT_GT(b, a);
    EXPECT_LE(a, a);
    EXPECT_NE(a, b);
    EXPECT_EQ(a, DateTime(2026, 12, 26, 8, 15, 3));
    EXPECT_LT(DateTime::MinValue(), a);
    EXPECT_LT(a, DateTime::MaxValue());
    EXPECT_EQ(DateTime(), DateTime::MinValue());
}

TEST_F(ClockTest, InvalidPartsGiveTheEarliestDateWithAnErrorLine) {
    // Each row holds year, month, day, hour, minute, second and millisecond, with one part out of
    // range.
    for (const auto& parts :
         {std::array{2026, 2, 29, 0, 0, 0, 0}, std::array{0, 1, 1, 0, 0, 0, 0},
          std::array{10000, 1, 1, 0, 0, 0, 0}, std::array{2026, 1, 1, 0, 0, 0, 1000},
          std::array{2026, 1, 1, -1, 0, 0, 0}}) {
        // Clearing for each row makes the count of 1 belong to that row alone. The row with hour
        // -1 has to stay last, because the message check after the loop reads what it logged.
        log.sink().Clear();
        const DateTime d(parts[0], parts[1], parts[2], parts[3], parts[4], parts[5], parts[6]);
        EXPECT_EQ(d, DateTime::MinValue());
        EXPECT_EQ(log.Errors(), 1) << parts[0] << "-" << parts[1] << "-" << parts[2];
    }
    EXPECT_TRUE(log.Contains(
        engine::LogLevel::Error,
        "DateTime parts out of range: 2026-01-01 -1:00:00.0; using the earliest date"));
}

// Six calls overshoot the range and each logs one error, which gives the count of 6. Huge and
// infinite amounts must be caught before they become an integer, since converting a double that
// doesn't fit is undefined in C++.
TEST_F(ClockTest, ArithmeticStopsAtTheEndsOfTheRangeWithAnErrorLine) {
    EXPECT_EQ(DateTime::MaxValue().AddSeconds(1), DateTime::MaxValue());
    EXPECT_EQ(DateTime::MinValue().AddMilliseconds(-1), DateTime::MinValue());
    EXPECT_EQ(DateTime(2026, 1, 1).AddDays(1e300), DateTime::MaxValue());
    EXPECT_EQ(DateTime(2026, 1, 1).AddDays(-1e300), DateTime::MinValue());
    EXPECT_EQ(DateTime(2026, 1, 1).AddHours(std::numeric_limits<double>::infinity()),
              DateTime::MaxValue());
    EXPECT_EQ(DateTime(2026, 1, 1).AddMilliseconds(std::numeric_limits<std::int64_t>::min()),
              DateTime::MinValue());
    EXPECT_EQ(log.Errors(), 6);
    log.sink().Clear();
    // NaN has no direction to clamp towards, so the date stays as it was and one error is logged.
    EXPECT_EQ(DateTime(2026, 1, 1).AddSeconds(std::numeric_limits<double>::quiet_NaN()),
              DateTime(2026, 1, 1));
    EXPECT_EQ(log.Errors(), 1);
}

TEST_F(ClockTest, APinnedClockStaysUntilAdvanced) {
    const DateTime pinned(2026, 12, 26, 8, 15, 3);
    Clock::SetNowForTests(pinned);
    EXPECT_EQ(Clock::Now(), pinned);
    EXPECT_EQ(DateTime::Now(), pinned);
    // 86400 seconds is one whole day. The half second back then lands on 08:15:02.500, so
    // fractions of a second count too.
    Clock::AdvanceForTests(86400);
    EXPECT_EQ(DateTime::Now(), DateTime(2026, 12, 27, 8, 15, 3));
    Clock::AdvanceForTests(-0.5);
    EXPECT_EQ(DateTime::Now(), DateTime(2026, 12, 27, 8, 15, 2, 500));
}

TEST_F(ClockTest, TheRealClockIsLocalTime) {
    // time() may read a coarse clock that trails the fine one by a few milliseconds, so the
    // bounds get a second of slack either side.
    const time_t before = time(nullptr) - 1;
    const DateTime now = Clock::Now();
    const time_t after = time(nullptr) + 1;
    tm local{};
    localtime_r(&before, &local);
    // tm_sec may be 60 in a leap second, so it is capped at 59 to stay a valid DateTime part.
    const DateTime low(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour,
                       local.tm_min, std::min(local.tm_sec, 59));
    localtime_r(&after, &local);
    // The added second covers the fraction that time() cuts off, on top of the slack already in
    // "after".
    const DateTime high = DateTime(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday,
                                   local.tm_hour, local.tm_min, std::min(local.tm_sec, 59))
                              .AddSeconds(1);
    EXPECT_LE(low, now);
    EXPECT_LT(now, high);
}

// Advancing without a pinned time takes the real time, adds the step and pins the result, so two
// later reads are equal. The upper bound of 3660 allows a slow machine a minute between the reads.
// Releasing the pin brings back real time, which lies almost an hour behind.
TEST_F(ClockTest, AdvancingTheRealClockPinsItAhead) {
    const DateTime before = Clock::Now();
    Clock::AdvanceForTests(3600);
    const DateTime pinned = Clock::Now();
    EXPECT_GE((pinned - before).TotalSeconds(), 3600);
    EXPECT_LT((pinned - before).TotalSeconds(), 3660);
    EXPECT_EQ(Clock::Now(), pinned);
    Clock::SetNowForTests(std::nullopt);
    EXPECT_LT(Clock::Now(), pinned);
}

}  // namespace
