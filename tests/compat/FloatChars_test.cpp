/*
 * Checks the to_chars and from_chars of gf::compat for float and double. Tables of fixed cases pin
 * the text written for a float and what is read from a text: the error, how far reading got and
 * the bits of the value. Single tests add doubles, a buffer that is too small and a NaN with
 * digits in parentheses. Last, random bit patterns go through these functions and through the
 * standard library's, and texts and readings must agree; that test is skipped where both are the
 * same functions.
 */
#include "compat/web/FloatChars.h"

#include <gtest/gtest.h>

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <random>
#include <string>

namespace {

using gf::compat::from_chars;
using gf::compat::to_chars;

template <class F>
std::string Text(F value) {
    char text[64];
    const auto [end, ec] = to_chars(text, text + sizeof text, value);
    EXPECT_EQ(ec, std::errc());
    // to_chars writes no terminating zero, so the string is built from its two ends.
    return {text, end};
}

struct ToCase {
    const char* name;
    // Held as bits so that a case names its value exactly: 1u is the smallest subnormal, and
    // negative zero and NaN keep their own patterns.
    std::uint32_t bits;
    const char* text;
};

class FloatCharsTo : public testing::TestWithParam<ToCase> {};

TEST_P(FloatCharsTo, WritesTheShortestTextThatReadsBack) {
    EXPECT_EQ(Text(std::bit_cast<float>(GetParam().bits)), GetParam().text);
}

// Plain and exponent form compete on length, and a tie goes to plain: 0.001 and 1e-03 both take
// five characters, so 0.001 is written. 12300 takes five against eight for 1.23e+04, while 1e-07
// is shorter than 0.0000001.
INSTANTIATE_TEST_SUITE_P(
    Floats, FloatCharsTo,
    testing::Values(ToCase{"Whole", std::bit_cast<std::uint32_t>(12.0f), "12"},
                    ToCase{"Tenth", std::bit_cast<std::uint32_t>(0.1f), "0.1"},
                    ToCase{"Third", std::bit_cast<std::uint32_t>(1.0f / 3), "0.33333334"},
                    ToCase{"Negative", std::bit_cast<std::uint32_t>(-2.5f), "-2.5"},
                    ToCase{"NegativeZero", std::bit_cast<std::uint32_t>(-0.0f), "-0"},
                    ToCase{"SmallPlainOnATie", std::bit_cast<std::uint32_t>(0.001f), "0.001"},
                    ToCase{"SmallWithExponent", std::bit_cast<std::uint32_t>(1e-7f), "1e-07"},
                    ToCase{"LargeWithExponent", std::bit_cast<std::uint32_t>(1e20f), "1e+20"},
                    // plain when shorter, with every digit of the whole number, not padded zeros
                    ToCase{"WholeWithAllItsDigits", std::bit_cast<std::uint32_t>(397605984.0f), "397605984"},
                    ToCase{"PaddedShorterThanExponent", std::bit_cast<std::uint32_t>(12300.0f), "12300"},
                    // 2^-96: the nearest eight digits read back as another float, the next ones up do not
                    ToCase{"PowerOfTwoTakesTheNeighbour", 0x0f800000u, "1.2621775e-29"},
                    ToCase{"Largest", std::bit_cast<std::uint32_t>(std::numeric_limits<float>::max()), "3.4028235e+38"},
                    ToCase{"SmallestSubnormal", 1u, "1e-45"},
                    ToCase{"Infinity", 0x7f800000u, "inf"}, ToCase{"MinusInfinity", 0xff800000u, "-inf"},
                    ToCase{"NaN", 0x7fc00000u, "nan"}),
    [](const testing::TestParamInfo<ToCase>& info) { return std::string(info.param.name); });

TEST(FloatChars, DoublesKeepTheirSeventeenDigits) {
    EXPECT_EQ(Text(0.1), "0.1");
    EXPECT_EQ(Text(1.0 / 3), "0.3333333333333333");
    // This one needs seventeen significant digits to read back as the same double; the third above
    // manages with sixteen.
    EXPECT_EQ(Text(1.0 / 60), "0.016666666666666666");
    EXPECT_EQ(Text(5e-324), "5e-324");
}

TEST(FloatChars, ATooSmallBufferSaysSoAndWritesNothingPastIt) {
    // The fourth character is a guard: to_chars is told of three, and 0.33333334 needs ten.
    char text[4] = {'#', '#', '#', '#'};
    const auto [end, ec] = to_chars(text, text + 3, 0.33333334f);
    EXPECT_EQ(ec, std::errc::value_too_large);
    EXPECT_EQ(end, text + 3);
    EXPECT_EQ(text[3], '#');
}

struct FromCase {
    const char* name;
    const char* text;
    std::errc ec;
    int used;      // characters taken
    float value;   // when read; 7 (left alone) otherwise
};

class FloatCharsFrom : public testing::TestWithParam<FromCase> {};

TEST_P(FloatCharsFrom, ReadsTheStandardsPatternOnly) {
    const FromCase& c = GetParam();
    // Seven is a marker. On an error the value must stay untouched, so it survives 1e50 and 1e-50
    // even though their characters are consumed.
    float value = 7;
    const auto [end, ec] = from_chars(c.text, c.text + std::strlen(c.text), value);
    EXPECT_EQ(ec, c.ec);
    EXPECT_EQ(end - c.text, c.used);
    // Compared as bits, because == would take 0 and -0 for equal.
    EXPECT_EQ(std::bit_cast<std::uint32_t>(value), std::bit_cast<std::uint32_t>(c.value)) << value;
}

constexpr float kInf = std::numeric_limits<float>::infinity();

// The count shows where reading ends: 1.5e+ gives 3, since an exponent without digits is not part
// of the number, and 0x10 gives 1, its zero. 0e-999 is an exact zero, so it is no underflow.
INSTANTIATE_TEST_SUITE_P(
    Texts, FloatCharsFrom,
    testing::Values(FromCase{"Plain", "0.4", std::errc(), 3, 0.4f},
                    FromCase{"Exponent", "-1.5e3", std::errc(), 6, -1500.0f},
                    FromCase{"NoLeadingDigit", ".5", std::errc(), 2, 0.5f},
                    FromCase{"NoTrailingDigit", "5.", std::errc(), 2, 5.0f},
                    FromCase{"ExponentWithoutDigitsIsLeft", "1.5e+", std::errc(), 3, 1.5f},
                    FromCase{"StopsAtTheFirstOtherCharacter", "2.5x", std::errc(), 3, 2.5f},
                    FromCase{"HexadecimalIsOnlyItsZero", "0x10", std::errc(), 1, 0.0f},
                    FromCase{"Infinity", "-Infinity", std::errc(), 9, -kInf},
                    FromCase{"LeadingPlus", "+1", std::errc::invalid_argument, 0, 7.0f},
                    FromCase{"LeadingSpace", " 1", std::errc::invalid_argument, 0, 7.0f},
                    FromCase{"NoNumber", "abc", std::errc::invalid_argument, 0, 7.0f},
                    FromCase{"Overflow", "1e50", std::errc::result_out_of_range, 4, 7.0f},
                    FromCase{"UnderflowToZero", "1e-50", std::errc::result_out_of_range, 5, 7.0f},
                    FromCase{"ZeroIsNoUnderflow", "0e-999", std::errc(), 6, 0.0f}),
    [](const testing::TestParamInfo<FromCase>& info) { return std::string(info.param.name); });

TEST(FloatChars, ANaNsDigitsInParenthesesAreTaken) {
    float value = 0;
    const char text[] = "nan(123)";
    const auto [end, ec] = from_chars(text, text + 8, value);
    EXPECT_EQ(ec, std::errc());
    EXPECT_EQ(end, text + 8);
    EXPECT_TRUE(std::isnan(value));
}

// Natively, the standard library's own conversions are the reference: every text and every
// reading must be theirs, over floats and doubles of every size.
template <class F, class Bits>
void SameAsTheStandardLibrary(int count) {
    // The fixed seed gives the same values on every run, so a mismatch can be repeated.
    std::mt19937_64 random(7);
    for (int i = 0; i < count; ++i) {
        // Random bits, unlike random numbers from a range, spread over the exponents and can give
        // subnormals, infinities and NaNs. For a float the inner cast keeps the low 32 bits.
        const F value = std::bit_cast<F>(static_cast<Bits>(random()));
        char mine[64], theirs[64];
        const auto a = to_chars(mine, mine + sizeof mine, value);
        const auto b = std::to_chars(theirs, theirs + sizeof theirs, value);
        ASSERT_EQ(std::string(mine, a.ptr), std::string(theirs, b.ptr));
        F readMine = 0, readTheirs = 0;
        const auto c = from_chars(theirs, b.ptr, readMine);
        const auto d = std::from_chars(theirs, b.ptr, readTheirs);
        ASSERT_EQ(c.ec, d.ec) << std::string(theirs, b.ptr);
        ASSERT_EQ(c.ptr, d.ptr) << std::string(theirs, b.ptr);
        // memcmp, since a NaN is unequal to itself and would fail under ==.
        ASSERT_EQ(std::memcmp(&readMine, &readTheirs, sizeof(F)), 0) << std::string(theirs, b.ptr);
    }
}

TEST(FloatChars, GiveTheStandardLibrarysTextAndReadings) {
    using FloatToChars = std::to_chars_result (*)(char*, char*, float);
    // The cast picks the float overload, so that the two addresses can be compared. If they are
    // equal, the loops below would check functions against themselves.
    if (static_cast<FloatToChars>(&std::to_chars) == static_cast<FloatToChars>(&to_chars))
        GTEST_SKIP() << "this build's standard library converts with these very functions";
    SameAsTheStandardLibrary<float, std::uint32_t>(300000);
    SameAsTheStandardLibrary<double, std::uint64_t>(100000);
}

}  // namespace
