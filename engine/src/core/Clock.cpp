/*
 * Implements time spans and calendar dates as millisecond counts, plus the clock that supplies the
 * current local date. A DateTime stores only ticks_, the milliseconds since 0001-01-01 00:00:00,
 * and the civil-date helpers translate between that count and year, month and day. Parts are
 * validated before conversion, and the Add methods clamp to the range from 0 to kMaxTicks, logging
 * an error when they do. Clock::Now returns the pinned date if one is set, otherwise the system's
 * local time.
 */
#include "engine/core/Clock.h"

#include <time.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <mutex>

#include "engine/core/Debug.h"

namespace engine {

namespace {

constexpr std::int64_t kMsPerSecond = 1000;
constexpr std::int64_t kMsPerMinute = 60 * kMsPerSecond;
constexpr std::int64_t kMsPerHour = 60 * kMsPerMinute;
constexpr std::int64_t kMsPerDay = 24 * kMsPerHour;

/// Days from 1970-01-01 to the given civil date (negative before it).
constexpr std::int64_t DaysFromCivil(std::int64_t y, int m, int d) {
    // Years run from 1 March here, which puts the leap day at the very end of a year. January and
    // February therefore belong to the year before.
    y -= m <= 2 ? 1 : 0;
    // Integer division truncates toward zero, so negative years are shifted first to round down:
    // -1 gives era -1 and year 399 of that era.
    const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    const std::int64_t yearOfEra = y - era * 400;
    // Months count from March as 0, and (153 * month + 2) / 5 is the number of days before that
    // month: April, as 1, gives 155 / 5 = 31.
    const std::int64_t dayOfYear = (153 * (m > 2 ? m - 3 : m + 9) + 2) / 5 + d - 1;
    const std::int64_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    // A 400-year era has 146097 days. The final offset makes 1970-01-01 day 0, as the assertion
    // below checks.
    return era * 146097 + dayOfEra - 719468;
}

struct Civil {
    int year;
    int month;
    int day;
};

// The inverse of DaysFromCivil, using the same March-based years and 400-year eras; the two must
// change together.
constexpr Civil CivilFromDays(std::int64_t z) {
    z += 719468;
    const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const std::int64_t dayOfEra = z - era * 146097;
    // The corrections take out leap days before the division by 365. Day 1460 is the last day of
    // the fourth year: less 1 it gives 1459 / 365 = 3, where the plain division would already give
    // 4.
    const std::int64_t yearOfEra =
        (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const std::int64_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    // Finds the March-based month again: day of year 31 gives 157 / 153 = 1, which is April, and
    // the next line turns it into day 1.
    const std::int64_t mp = (5 * dayOfYear + 2) / 153;
    const int day = static_cast<int>(dayOfYear - (153 * mp + 2) / 5 + 1);
    const int month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    return {static_cast<int>(yearOfEra + era * 400 + (month <= 2 ? 1 : 0)), month, day};
}

// Added to a day counted from 1970, this gives the days since 0001-01-01; the date getters
// subtract it to go back.
constexpr std::int64_t kEpochDay = -DaysFromCivil(1, 1, 1);  ///< 0001-01-01 counted from 1970
// The last millisecond of 9999-12-31: the + 1 reaches the following midnight and the - 1 steps
// back from it.
constexpr std::int64_t kMaxTicks = (DaysFromCivil(9999, 12, 31) + kEpochDay + 1) * kMsPerDay - 1;

static_assert(DaysFromCivil(1970, 1, 1) == 0);
static_assert(CivilFromDays(DaysFromCivil(2024, 2, 29)).day == 29);

bool IsLeapYear(int year) {
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int DaysInMonth(int year, int month) {
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // The month indexes the table, so it must be 1 to 12. IsValid tests the month before it calls
    // this.
    return month == 2 && IsLeapYear(year) ? 29 : kDays[month - 1];
}

std::string FormatParts(int year, int month, int day, int hour, int minute, int second) {
    // The constructor also formats rejected parts, which can be of any length; snprintf cuts the
    // text to the buffer.
    char text[64];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d", year, month, day, hour,
                  minute, second);
    return text;
}

// The mutex guards pinned. While pinned holds a value, it replaces the system time.
struct ClockState {
    std::mutex mutex;
    std::optional<DateTime> pinned;
};

ClockState& State() {
    static ClockState state;
    return state;
}

DateTime RealLocalNow() {
    const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
    const std::int64_t ms =
        std::chrono::duration_cast<std::chrono::milliseconds>(sinceEpoch).count();
    // Rounds down before 1970 too, so the millisecond part stays within 0 to 999: ms = -1 gives
    // second -1 and 999 ms.
    const std::int64_t wholeSeconds = ms >= 0 ? ms / 1000 : (ms - 999) / 1000;
    const time_t seconds = static_cast<time_t>(wholeSeconds);
    tm local{};
    if (localtime_r(&seconds, &local) == nullptr) {
        Debug::LogError("The local time could not be read; using the earliest date");
        return DateTime::MinValue();
    }
    // A leap second (tm_sec 60) is folded into the second before it.
    return DateTime(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour,
                    local.tm_min, local.tm_sec > 59 ? 59 : local.tm_sec,
                    static_cast<int>(ms - wholeSeconds * 1000));
}

/// Reads `count` decimal digits at `at`; -1 when any of them is not a digit.
int ReadDigits(std::string_view text, std::size_t at, std::size_t count) {
    // The caller must make sure the range lies inside the text, as TryParse does by checking the
    // size first.
    int value = 0;
    for (std::size_t i = at; i < at + count; ++i) {
        if (text[i] < '0' || text[i] > '9') return -1;
        value = value * 10 + (text[i] - '0');
    }
    return value;
}

}  // namespace

TimeSpan TimeSpan::FromSeconds(double seconds) {
    const double ms = std::round(seconds * kMsPerSecond);
    // Beyond ±2^62 ms (146 million years) a span means nothing to a game; clamp, never overflow.
    constexpr double kLimit = 4.6e18;
    // NaN has to be caught before the limits: both comparisons would be false for it, and
    // converting it to an integer is undefined.
    if (std::isnan(ms)) {
        Debug::LogError("TimeSpan::FromSeconds got NaN; using zero");
        return {};
    }
    if (ms > kLimit) return {static_cast<std::int64_t>(kLimit)};
    if (ms < -kLimit) return {static_cast<std::int64_t>(-kLimit)};
    return {static_cast<std::int64_t>(ms)};
}

double TimeSpan::TotalSeconds() const {
    return double(milliseconds) / kMsPerSecond;
}
double TimeSpan::TotalMinutes() const {
    return double(milliseconds) / kMsPerMinute;
}
double TimeSpan::TotalHours() const {
    return double(milliseconds) / kMsPerHour;
}
double TimeSpan::TotalDays() const {
    return double(milliseconds) / kMsPerDay;
}
std::int64_t TimeSpan::Days() const {
    return milliseconds / kMsPerDay;
}

bool DateTime::IsValid(int year, int month, int day, int hour, int minute, int second,
                       int millisecond) {
    return year >= 1 && year <= 9999 && month >= 1 && month <= 12 && day >= 1 &&
           day <= DaysInMonth(year, month) && hour >= 0 && hour <= 23 && minute >= 0 &&
           minute <= 59 && second >= 0 && second <= 59 && millisecond >= 0 && millisecond <= 999;
}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second,
                   int millisecond) {
    if (!IsValid(year, month, day, hour, minute, second, millisecond)) {
        Debug::LogError(
            "DateTime parts out of range: " + FormatParts(year, month, day, hour, minute, second) +
            "." + std::to_string(millisecond) + "; using the earliest date");
        return;
    }
    ticks_ = (DaysFromCivil(year, month, day) + kEpochDay) * kMsPerDay + hour * kMsPerHour +
             minute * kMsPerMinute + second * kMsPerSecond + millisecond;
}

DateTime DateTime::MinValue() {
    return DateTime(std::int64_t{0});
}
DateTime DateTime::MaxValue() {
    return DateTime(kMaxTicks);
}
DateTime DateTime::Now() {
    return Clock::Now();
}

int DateTime::year() const {
    return CivilFromDays(ticks_ / kMsPerDay - kEpochDay).year;
}
int DateTime::month() const {
    return CivilFromDays(ticks_ / kMsPerDay - kEpochDay).month;
}
int DateTime::day() const {
    return CivilFromDays(ticks_ / kMsPerDay - kEpochDay).day;
}
int DateTime::hour() const {
    // Each remainder strips the larger units and the division drops the smaller ones. This relies
    // on ticks_ not being negative.
    return static_cast<int>(ticks_ % kMsPerDay / kMsPerHour);
}
int DateTime::minute() const {
    return static_cast<int>(ticks_ % kMsPerHour / kMsPerMinute);
}
int DateTime::second() const {
    return static_cast<int>(ticks_ % kMsPerMinute / kMsPerSecond);
}
int DateTime::millisecond() const {
    return static_cast<int>(ticks_ % kMsPerSecond);
}

std::string DateTime::ToString() const {
    const Civil date = CivilFromDays(ticks_ / kMsPerDay - kEpochDay);
    return FormatParts(date.year, date.month, date.day, hour(), minute(), second());
}

std::optional<DateTime> DateTime::TryParse(std::string_view text) {
    // A 0 marks a place for a digit; every other character must match exactly. This is the layout
    // that ToString writes.
    static constexpr std::string_view kShape = "0000-00-00 00:00:00";
    if (text.size() != kShape.size()) return std::nullopt;
    for (std::size_t i = 0; i < kShape.size(); ++i) {
        if (kShape[i] != '0' && text[i] != kShape[i]) return std::nullopt;
    }
    const int year = ReadDigits(text, 0, 4);
    const int month = ReadDigits(text, 5, 2);
    const int day = ReadDigits(text, 8, 2);
    const int hour = ReadDigits(text, 11, 2);
    const int minute = ReadDigits(text, 14, 2);
    const int second = ReadDigits(text, 17, 2);
    // ReadDigits returns -1 for a non-digit, which lies outside the range of every part, so this
    // one check also rejects those. Unlike the constructor, parsing fails without logging.
    if (!IsValid(year, month, day, hour, minute, second)) return std::nullopt;
    return DateTime(year, month, day, hour, minute, second);
}

DateTime DateTime::AddMilliseconds(std::int64_t milliseconds) const {
    // Compares the step with the room left instead of adding first, so even a huge step cannot
    // overflow the sum.
    const bool tooLate = milliseconds > 0 && milliseconds > kMaxTicks - ticks_;
    const bool tooEarly = milliseconds < 0 && milliseconds < -ticks_;
    if (tooLate || tooEarly) {
        Debug::LogError("DateTime " + ToString() +
                        " moved out of 0001-01-01 … 9999-12-31; kept at " +
                        (tooLate ? "the latest" : "the earliest") + " date");
        return tooLate ? MaxValue() : MinValue();
    }
    return DateTime(ticks_ + milliseconds);
}

DateTime DateTime::AddScaled(double amount, double millisecondsPerUnit) const {
    const double ms = std::round(amount * millisecondsPerUnit);
    if (std::isnan(ms)) {
        Debug::LogError("DateTime " + ToString() + " moved by NaN; kept as it was");
        return *this;
    }
    // Anything beyond the whole range lands on its end; inside it the double is exact.
    const double limit = double(kMaxTicks) + 1.0;
    // One step past the range is enough to make AddMilliseconds clamp and log, whatever the
    // current date, and it avoids converting a double too large for the integer.
    if (ms > limit) return AddMilliseconds(kMaxTicks + 1);
    if (ms < -limit) return AddMilliseconds(-kMaxTicks - 1);
    return AddMilliseconds(static_cast<std::int64_t>(ms));
}

DateTime DateTime::AddSeconds(double seconds) const {
    return AddScaled(seconds, kMsPerSecond);
}
DateTime DateTime::AddMinutes(double minutes) const {
    return AddScaled(minutes, kMsPerMinute);
}
DateTime DateTime::AddHours(double hours) const {
    return AddScaled(hours, kMsPerHour);
}
DateTime DateTime::AddDays(double days) const {
    return AddScaled(days, kMsPerDay);
}

DateTime Clock::Now() {
    {
        // The block releases the lock before the system time is read.
        auto& state = State();
        std::lock_guard lock(state.mutex);
        if (state.pinned) return *state.pinned;
    }
    return RealLocalNow();
}

// Passing nullopt returns the clock to the system time.
void Clock::SetNowForTests(std::optional<DateTime> now) {
    auto& state = State();
    std::lock_guard lock(state.mutex);
    state.pinned = now;
}

void Clock::AdvanceForTests(double seconds) {
    auto& state = State();
    std::lock_guard lock(state.mutex);
    // With nothing pinned, this starts from the real time and leaves the clock pinned, so it then
    // moves only through these test calls. Calling Now here would lock the same non-recursive
    // mutex twice.
    state.pinned = state.pinned.value_or(RealLocalNow()).AddSeconds(seconds);
}

}  // namespace engine
