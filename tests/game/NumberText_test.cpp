/*
 * Checks how numbers become on-screen text, using two tables of cases. One runs each value through
 * both TwoDigits and MinutesSeconds, the other runs its values through Short. A row holds the
 * input and the exact text expected, and its first field becomes the test's name, so names must be
 * unique within a table and use only characters gtest accepts.
 */
#include "game/NumberText.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

namespace {

struct Written {
    const char* name;
    double value;
    const char* twoDigits;
    const char* minutesSeconds;
};

class NumberTextTest : public testing::TestWithParam<Written> {};

TEST_P(NumberTextTest, WritesTwoDigitsAndMinutesAndSeconds) {
    EXPECT_EQ(NumberText::TwoDigits(GetParam().value), GetParam().twoDigits);
    EXPECT_EQ(NumberText::MinutesSeconds(GetParam().value), GetParam().minutesSeconds);
}

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInfinity = std::numeric_limits<double>::infinity();

// Fractions are cut, not rounded: 59.9 gives 59 and 00:59. Two digits is a minimum width, so 125
// stays 125. Minutes never roll over into hours: 3725 is 62 * 60 + 5, written 62:05. The last row
// is far beyond any 64-bit integer, so the formatting cannot go through one.
INSTANTIATE_TEST_SUITE_P(
    Values, NumberTextTest,
    testing::Values(Written{"Zero", 0, "00", "00:00"}, Written{"OneDigit", 5, "05", "00:05"},
                    Written{"TwoMinutesFive", 125, "125", "02:05"}, Written{"Fraction", 59.9, "59", "00:59"},
                    Written{"AnHourAndMore", 3725, "3725", "62:05"}, Written{"HundredMinutes", 6000, "6000", "100:00"},
                    // A broken profile's record: no count of time at all.
                    Written{"NotANumber", kNaN, "00", "00:00"}, Written{"Negative", -125, "00", "00:00"},
                    Written{"NegativeFraction", -0.5, "00", "00:00"}, Written{"Infinite", kInfinity, "00", "00:00"},
                    Written{"MinusInfinity", -kInfinity, "00", "00:00"},
                    // The largest float a profile holds is still written out in full.
                    Written{"LargestFloat", double(std::numeric_limits<float>::max()),
                            "340282346638528859811704183484516925440", "5671372443975480996861736391408615424:00"}),
    [](const auto& info) { return std::string(info.param.name); });

// A measure the player reads: two decimals at most, no trailing zeros, and float noise rounded away.
struct ShortCase {
    const char* name;
    // The rows with an f suffix widen a float to double, so the float's error arrives with the
    // value.
    double value;
    const char* text;
};

class NumberTextShort : public testing::TestWithParam<ShortCase> {};

TEST_P(NumberTextShort, WritesAtMostTwoDecimalsWithoutTrailingZeros) {
    EXPECT_EQ(NumberText::Short(GetParam().value), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(
    Values, NumberTextShort,
    testing::Values(ShortCase{"Whole", 12, "12"}, ShortCase{"Zero", 0, "0"}, ShortCase{"OneDecimal", 0.5f, "0.5"},
                    ShortCase{"TwoDecimals", 5.77f, "5.77"}, ShortCase{"FloatNoise", 0.7700005f, "0.77"},
                    ShortCase{"PercentOfAFloatScale", double(0.475f) * 100, "47.5"},
                    ShortCase{"RoundsUp", 0.999, "1"}, ShortCase{"TinyNegative", -0.001, "0"},
                    ShortCase{"Negative", -1.25, "-1.25"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
