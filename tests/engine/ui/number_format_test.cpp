/*
 * Pins the text FormatNumber gives for floats, doubles and whole numbers: F formats fix the number
 * of decimals and N formats also group the thousands. The tests cover rounding, digit limits, the
 * process locale and bad input. The world fixture supplies the log in which rejected formats are
 * counted.
 */
#include <gtest/gtest.h>

#include <clocale>
#include <limits>

#include "TestWorld.h"
#include "engine/ui/NumberFormat.h"

using engine::FormatNumber;

namespace {

class NumberFormatTest : public testing_support::WorldTest {};

TEST_F(NumberFormatTest, FloatsRoundHalfAwayFromZeroOnTheirDecimalForm) {
    struct Case {
        float value;
        const char* format;
        const char* text;
    };
    // Rounding works on the short decimal form: 1.005f is stored slightly below 1.005, yet gives
    // 1.01. A value that rounds to zero loses its minus sign.
    const Case cases[] = {
        {2.5f, "F0", "3"},
        {3.5f, "F0", "4"},
        {-2.5f, "F0", "-3"},
        {0.05f, "F1", "0.1"},
        {0.25f, "F1", "0.3"},
        {1.005f, "F2", "1.01"},
        {5000.4f, "F0", "5000"},
        {0.7f, "F1", "0.7"},
        {12.0f, "F2", "12.00"},
        {-0.04f, "F1", "0.0"},
        {-0.0f, "F0", "0"},
        {99.96f, "F1", "100.0"},
        {1234567.0f, "N0", "1,234,567"},
        {1234.5f, "N1", "1,234.5"},
        {999.5f, "N0", "1,000"},
        {0.125f, "f2", "0.13"},
        {3.0f, "F", "3.00"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FormatNumber(c.value, c.format), c.text) << c.value << " " << c.format;
}

TEST_F(NumberFormatTest, DoublesKeepFifteenDigits) {
    EXPECT_EQ(FormatNumber(2.345, "F2"), "2.35");
    // The sum is stored as about 0.30000000000000004; keeping fifteen digits turns the tail into
    // zeros.
    EXPECT_EQ(FormatNumber(0.1 + 0.2, "F20"), "0.30000000000000000000");
    EXPECT_EQ(FormatNumber(123456789012.5, "N0"), "123,456,789,013");
    EXPECT_EQ(FormatNumber(1e-7, "F2"), "0.00");
}

TEST_F(NumberFormatTest, WholeNumbersGroupExactly) {
    EXPECT_EQ(FormatNumber(12345, "N0"), "12,345");
    EXPECT_EQ(FormatNumber(12355, "N0"), "12,355");
    EXPECT_EQ(FormatNumber(-1000, "N0"), "-1,000");
    EXPECT_EQ(FormatNumber(999, "N0"), "999");
    EXPECT_EQ(FormatNumber(0, "N2"), "0.00");
    // The magnitude of this value does not fit in a long long, so simply negating it would
    // overflow.
    EXPECT_EQ(FormatNumber(std::numeric_limits<long long>::min(), "N0"),
              "-9,223,372,036,854,775,808");
    EXPECT_EQ(FormatNumber(42, "F1"), "42.0");
}

TEST_F(NumberFormatTest, TheMachinesLocaleDoesNotLeakIn) {
    const char* before = std::setlocale(LC_NUMERIC, nullptr);
    // Copied because a later setlocale call may overwrite the string behind the pointer.
    const std::string saved = before ? before : "C";
    if (!std::setlocale(LC_NUMERIC, "de_DE.UTF-8")) GTEST_SKIP() << "no German locale here";
    EXPECT_EQ(FormatNumber(1234.5f, "N1"), "1,234.5");
    EXPECT_EQ(FormatNumber(0.5, "F1"), "0.5");
    std::setlocale(LC_NUMERIC, saved.c_str());
}

TEST_F(NumberFormatTest, OddValuesAndFormats) {
    EXPECT_EQ(FormatNumber(std::numeric_limits<float>::quiet_NaN(), "F1"), "NaN");
    EXPECT_EQ(FormatNumber(-std::numeric_limits<double>::infinity(), "N0"), "-Infinity");
    // NaN and infinity are not errors; the three bad formats below log one each and fall back to
    // F2.
    EXPECT_EQ(log.Errors(), 0);
    EXPECT_EQ(FormatNumber(1.5f, "X4"), "1.50");
    EXPECT_EQ(FormatNumber(1.5f, "F1x"), "1.50");
    EXPECT_EQ(FormatNumber(1.5f, ""), "1.50");
    EXPECT_EQ(log.Errors(), 3);
    EXPECT_TRUE(log.Contains("Unknown number format \"X4\"; used \"F2\""));
}

}  // namespace
