/*
 * Measures float versions of sin, cos, tan, exp, atan2 and pow against the C library in two ways.
 * The sweeps run a function over many arguments, compare each result with a long double reference
 * and let Sweep keep the worst error, which must stay within kUlpBound. The exact cases pin single
 * results at zeros, infinities, NaN and the ends of the float range, bit for bit. The helpers that
 * make arguments choose where the sweeps look: evenly over bit patterns, evenly over values, or at
 * points that are hard to reduce.
 */
#include "platform/core/FloatMath.h"

#include <gtest/gtest.h>

#include <bit>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <numbers>
#include <sstream>
#include <string>
#include <vector>

namespace {

using LD = long double;

constexpr float kInf = std::numeric_limits<float>::infinity();
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

// The bound every result keeps: the correctly rounded float, unless the exact value lies within a
// ten-thousandth of an ulp of halfway between two floats. A dropped term of a series or a
// coefficient off in its last digits shows as more.
constexpr double kUlpBound = 0.5001;

// How far `got` lies from `exact` in units in the last place of a float at `exact`. The long
// double references (the C library's, with 64 or more bits) are far finer than a float's 24.
double UlpError(float got, LD exact) {
    // From halfway between the largest float and 2^128 on, the rounded result is infinity.
    if (std::fabs(exact) >= 0x1.ffffffp127L)
        return std::isinf(got) && std::signbit(got) == std::signbit(exact) ? 0 : INFINITY;
    // The reference is finite and in range here, so a NaN or an infinity is wrong by more than any
    // bound.
    if (std::isnan(got) || std::isinf(got)) return INFINITY;
    int exponent = 0;
    std::frexp(exact, &exponent);  // |exact| in [2^(exponent - 1), 2^exponent)
    // A float has 24 significant bits, so its last place is worth 2^(exponent - 24). For exactly
    // 1, frexp gives 0.5 and exponent 1, and the ulp is 2^-23. Below 2^-126 floats are subnormal
    // and their spacing stays at 2^-149, which also covers an exact result of 0.
    const LD ulp = std::fabs(exact) < 0x1p-126L ? 0x1p-149L : std::ldexp(1.0L, exponent - 24);
    return double(std::fabs(LD(got) - exact) / ulp);
}

// Hexadecimal notation shows the float without rounding, so a failing argument can be pasted back
// into a test as a literal.
std::string Hex(float x) {
    std::ostringstream text;
    text << std::hexfloat << x;
    return text.str();
}

// The worst result of a sweep, with what it was given.
class Sweep {
public:
    // Keeps the largest error and the text of the call that gave it; a later call with an equal
    // error does not replace it.
    void Check(float got, LD exact, const std::string& arguments) {
        ++count_;
        const double error = UlpError(got, exact);
        if (!(error <= worst_)) {
            worst_ = error;
            where_ = arguments + " gave " + Hex(got) + ", exactly " + std::to_string(double(exact));
        }
    }
    double Worst() const { return worst_; }
    const std::string& Where() const { return where_; }
    int Count() const { return count_; }

private:
    double worst_ = 0;
    std::string where_;
    int count_ = 0;
};

// `count` floats of each sign from the smallest subnormal up to `largest`, evenly over their bit
// patterns, so every binade has its share: the tiny, the huge and the ones between.
std::vector<float> EveryMagnitude(float largest, uint32_t count) {
    std::vector<float> xs;
    // The bit patterns of positive floats, read as integers, rise with their values, so even steps
    // between integers visit each binade in turn.
    const uint32_t top = std::bit_cast<uint32_t>(largest);
    for (uint32_t i = 0; i < count; ++i) {
        // Pattern 1 is 2^-149, and the last i gives exactly `top`. The product needs 64 bits: the
        // pattern of FLT_MAX is about 2.1e9, and times 40000 it would overflow 32. `count` must be
        // at least 2 or the division is by zero.
        const float x = std::bit_cast<float>(uint32_t(1 + uint64_t(top - 1) * i / (count - 1)));
        xs.push_back(x);
        xs.push_back(-x);
    }
    return xs;
}

// `count` floats evenly spread in value over [lo, hi].
std::vector<float> Evenly(double lo, double hi, int count) {
    std::vector<float> xs;
    // Both ends are included, so `count` must be at least 2. Evenly(-40, 40, 81) steps by exactly
    // 1 and gives whole numbers, which the sweep of negative bases relies on.
    for (int i = 0; i < count; ++i) xs.push_back(float(lo + (hi - lo) * i / (count - 1)));
    return xs;
}

// Where the reductions are hardest: multiples of pi/2 as floats, the edges between the two ways
// of reducing, the largest floats, and 0x1.f37c8ap+95, the float closest to a multiple of pi/2
// of all (its cosine is -1.6e-9).
std::vector<float> Landmarks() {
    std::vector<float> xs = {FLT_MAX, 0x1p25f, 0x1.fffffep24f, 0x1p24f, 0x1.000002p25f, 1e6f * std::numbers::pi_v<float>,
                             1e30f, 0x1p-149f, FLT_MIN, 0x1p-12f, 0x1.fffffep-13f, 0x1.921fb6p-1f, 0x1.921fb4p-1f,
                             0x1.f37c8ap+95f};
    // This loop rounds pi/2 to a float before multiplying and the next one rounds only the
    // product, so the two can land on different floats near the same multiple.
    for (int k = 1; k <= 64; ++k) xs.push_back(float(k) * float(std::numbers::pi / 2));
    for (int k = 1; k <= 64; ++k) xs.push_back(float(k * std::numbers::pi / 2));
    // The size is taken before the loop because the loop makes the vector grow. The 14 listed
    // values and 128 multiples become 284 with their negatives.
    const size_t n = xs.size();
    for (size_t i = 0; i < n; ++i) xs.push_back(-xs[i]);
    return xs;
}

struct SweepCase {
    const char* name;
    std::function<void(Sweep&)> run;
};

class FloatMathSweep : public testing::TestWithParam<SweepCase> {};

TEST_P(FloatMathSweep, StaysWithinTheBoundOfTheExactResult) {
    Sweep sweep;
    GetParam().run(sweep);
    // Worst starts at 0, so a sweep that checked nothing would otherwise pass.
    ASSERT_GT(sweep.Count(), 0);
    EXPECT_LE(sweep.Worst(), kUlpBound) << "worst at " << sweep.Where();
}

// The float is widened to long double without loss, so the reference is worked out for the very
// argument the float function got.
void OneArgument(Sweep& s, float (*own)(float), LD (*exact)(LD), const std::vector<float>& xs) {
    for (float x : xs) s.Check(own(x), exact(LD(x)), Hex(x));
}

// The standard functions are overloaded; these wrappers give OneArgument one plain long double
// function each to point at.
LD SinL(LD x) { return std::sin(x); }
LD CosL(LD x) { return std::cos(x); }
LD TanL(LD x) { return std::tan(x); }
LD ExpL(LD x) { return std::exp(x); }

// Pairs each y with each x: two lists of 240 floats make 57600 checks.
void Atan2Grid(Sweep& s, const std::vector<float>& ys, const std::vector<float>& xs) {
    for (float y : ys)
        for (float x : xs) s.Check(gf::Atan2(y, x), std::atan2(LD(y), LD(x)), Hex(y) + ", " + Hex(x));
}

void PowGrid(Sweep& s, const std::vector<float>& bases, const std::vector<float>& powers) {
    for (float x : bases)
        for (float y : powers) s.Check(gf::Pow(x, y), std::pow(LD(x), LD(y)), Hex(x) + " ^ " + Hex(y));
}

// A negative base to a fractional power is NaN, from which no error can be measured, so sweeps
// with such powers use only the bases left here.
std::vector<float> Positive(std::vector<float> xs) {
    std::erase_if(xs, [](float x) { return x < 0; });
    return xs;
}

// Around the circle at radii from tiny to huge, as the art asks for the angles of its pixels.
void Atan2Circle(Sweep& s) {
    for (double radius : {1e-30, 0.5, 64.0, 3e5, 1e30})
        for (int i = 0; i < 20000; ++i) {
            const double a = 2 * std::numbers::pi * i / 20000;
            const float y = float(radius * std::sin(a)), x = float(radius * std::cos(a));
            // The reference starts from y and x after their rounding to float and not from the
            // angle `a`, so that rounding does not count as an error of Atan2.
            s.Check(gf::Atan2(y, x), std::atan2(LD(y), LD(x)), Hex(y) + ", " + Hex(x));
        }
}

// The ranges for Exp run past both ends on purpose: above about 88.72 the result is infinity, and
// below about -103.97 it is less than half the least subnormal and rounds to 0. The powers for
// negative bases are whole numbers, so those results are real.
INSTANTIATE_TEST_SUITE_P(
    Functions, FloatMathSweep,
    testing::Values(
        SweepCase{"SinEveryMagnitude", [](Sweep& s) { OneArgument(s, gf::Sin, SinL, EveryMagnitude(FLT_MAX, 40000)); }},
        SweepCase{"SinAngles", [](Sweep& s) { OneArgument(s, gf::Sin, SinL, Evenly(-40, 40, 100000)); }},
        SweepCase{"SinLandmarks", [](Sweep& s) { OneArgument(s, gf::Sin, SinL, Landmarks()); }},
        SweepCase{"CosEveryMagnitude", [](Sweep& s) { OneArgument(s, gf::Cos, CosL, EveryMagnitude(FLT_MAX, 40000)); }},
        SweepCase{"CosAngles", [](Sweep& s) { OneArgument(s, gf::Cos, CosL, Evenly(-40, 40, 100000)); }},
        SweepCase{"CosLandmarks", [](Sweep& s) { OneArgument(s, gf::Cos, CosL, Landmarks()); }},
        SweepCase{"TanEveryMagnitude", [](Sweep& s) { OneArgument(s, gf::Tan, TanL, EveryMagnitude(FLT_MAX, 40000)); }},
        SweepCase{"TanAngles", [](Sweep& s) { OneArgument(s, gf::Tan, TanL, Evenly(-40, 40, 100000)); }},
        SweepCase{"TanLandmarks", [](Sweep& s) { OneArgument(s, gf::Tan, TanL, Landmarks()); }},
        SweepCase{"ExpEveryMagnitude", [](Sweep& s) { OneArgument(s, gf::Exp, ExpL, EveryMagnitude(110, 40000)); }},
        SweepCase{"ExpWholeRange", [](Sweep& s) { OneArgument(s, gf::Exp, ExpL, Evenly(-105, 90, 100000)); }},
        SweepCase{"Atan2EveryMagnitude",
                  [](Sweep& s) { Atan2Grid(s, EveryMagnitude(FLT_MAX, 120), EveryMagnitude(FLT_MAX, 120)); }},
        SweepCase{"Atan2Circle", Atan2Circle},
        SweepCase{"PowEveryMagnitude",
                  [](Sweep& s) { PowGrid(s, Positive(EveryMagnitude(FLT_MAX, 250)), Evenly(-160, 160, 250)); }},
        SweepCase{"PowSmallBases", [](Sweep& s) { PowGrid(s, Evenly(0, 2.5, 300), Evenly(-12, 4, 300)); }},
        SweepCase{"PowNegativeBases", [](Sweep& s) { PowGrid(s, EveryMagnitude(FLT_MAX, 60), Evenly(-40, 40, 81)); }}),
    [](const testing::TestParamInfo<SweepCase>& info) { return std::string(info.param.name); });

// The values the C library gives at zeros, infinities, NaN and the edges of the float range, to
// the sign of a zero.
struct ExactCase {
    const char* name;
    // Computed while GoogleTest builds the list of cases, before a test body runs; the test only
    // compares.
    float got;
    float expected;
};

class FloatMathExact : public testing::TestWithParam<ExactCase> {};

TEST_P(FloatMathExact, GivesTheLibrarysValue) {
    const ExactCase& c = GetParam();
    // A NaN equals nothing, itself included, and its bits may vary, so being NaN is enough.
    if (std::isnan(c.expected)) {
        EXPECT_TRUE(std::isnan(c.got)) << Hex(c.got);
    } else {
        // Compares bits because == holds 0 and -0 to be equal, and the sign of a zero is part of
        // what is checked.
        EXPECT_EQ(std::bit_cast<uint32_t>(c.got), std::bit_cast<uint32_t>(c.expected))
            << Hex(c.got) << " for " << Hex(c.expected);
    }
}

constexpr float kPi = std::numbers::pi_v<float>;
const float kHalfPi = float(std::numbers::pi / 2);
const float kQuarterPi = float(std::numbers::pi / 4);
// Worked out in double and rounded to float once; three times the float kQuarterPi would round a
// second time and could miss the nearest float.
const float kThreeQuarterPi = float(3 * std::numbers::pi / 4);

// The two Exp cases at the top are neighbouring floats on either side of 128 ln 2, about 88.7228,
// where the result passes 2^128. Two to the -150 lies exactly halfway between 0 and the least
// subnormal, 2^-149, and the tie goes to the even one, 0. Pow gives NaN for -8 to 1.0f / 3,
// because that float is a fraction and not a request for a cube root, while 2^30 is an even whole
// number and takes -1 to 1.
INSTANTIATE_TEST_SUITE_P(
    Edges, FloatMathExact,
    testing::Values(
        ExactCase{"SinOfZero", gf::Sin(0.0f), 0.0f}, ExactCase{"SinOfMinusZero", gf::Sin(-0.0f), -0.0f},
        ExactCase{"SinOfInfinity", gf::Sin(kInf), kNaN}, ExactCase{"SinOfMinusInfinity", gf::Sin(-kInf), kNaN},
        ExactCase{"SinOfNaN", gf::Sin(kNaN), kNaN}, ExactCase{"SinOfHalfPi", gf::Sin(kHalfPi), 1.0f},
        ExactCase{"SinOfTheLeastSubnormal", gf::Sin(-0x1p-149f), -0x1p-149f},
        ExactCase{"CosOfZero", gf::Cos(0.0f), 1.0f}, ExactCase{"CosOfMinusZero", gf::Cos(-0.0f), 1.0f},
        ExactCase{"CosOfInfinity", gf::Cos(kInf), kNaN}, ExactCase{"CosOfNaN", gf::Cos(kNaN), kNaN},
        ExactCase{"CosOfPi", gf::Cos(kPi), -1.0f},
        ExactCase{"TanOfZero", gf::Tan(0.0f), 0.0f}, ExactCase{"TanOfMinusZero", gf::Tan(-0.0f), -0.0f},
        ExactCase{"TanOfInfinity", gf::Tan(-kInf), kNaN}, ExactCase{"TanOfNaN", gf::Tan(kNaN), kNaN},
        ExactCase{"Atan2OfZeroAndZero", gf::Atan2(0.0f, 0.0f), 0.0f},
        ExactCase{"Atan2OfMinusZeroAndZero", gf::Atan2(-0.0f, 0.0f), -0.0f},
        ExactCase{"Atan2OfZeroAndMinusZero", gf::Atan2(0.0f, -0.0f), kPi},
        ExactCase{"Atan2OfMinusZeroAndMinusZero", gf::Atan2(-0.0f, -0.0f), -kPi},
        ExactCase{"Atan2OfZeroAndPositive", gf::Atan2(0.0f, 5.0f), 0.0f},
        ExactCase{"Atan2OfMinusZeroAndNegative", gf::Atan2(-0.0f, -5.0f), -kPi},
        ExactCase{"Atan2OfPositiveAndZero", gf::Atan2(3.0f, 0.0f), kHalfPi},
        ExactCase{"Atan2OfNegativeAndMinusZero", gf::Atan2(-3.0f, -0.0f), -kHalfPi},
        ExactCase{"Atan2OfInfinityAndInfinity", gf::Atan2(kInf, kInf), kQuarterPi},
        ExactCase{"Atan2OfMinusInfinityAndMinusInfinity", gf::Atan2(-kInf, -kInf), -kThreeQuarterPi},
        ExactCase{"Atan2OfInfinityAndFinite", gf::Atan2(kInf, -1e30f), kHalfPi},
        ExactCase{"Atan2OfPositiveAndInfinity", gf::Atan2(1e30f, kInf), 0.0f},
        ExactCase{"Atan2OfNegativeAndInfinity", gf::Atan2(-1e30f, kInf), -0.0f},
        ExactCase{"Atan2OfNegativeAndMinusInfinity", gf::Atan2(-2.0f, -kInf), -kPi},
        ExactCase{"Atan2OfNaNAndOne", gf::Atan2(kNaN, 1.0f), kNaN}, ExactCase{"Atan2OfOneAndNaN", gf::Atan2(1.0f, kNaN), kNaN},
        ExactCase{"Atan2OfOneAndMinusOne", gf::Atan2(1.0f, -1.0f), kThreeQuarterPi},
        ExactCase{"ExpOfZero", gf::Exp(0.0f), 1.0f}, ExactCase{"ExpOfMinusZero", gf::Exp(-0.0f), 1.0f},
        ExactCase{"ExpOfInfinity", gf::Exp(kInf), kInf}, ExactCase{"ExpOfMinusInfinity", gf::Exp(-kInf), 0.0f},
        ExactCase{"ExpOfNaN", gf::Exp(kNaN), kNaN}, ExactCase{"ExpOfOne", gf::Exp(1.0f), std::numbers::e_v<float>},
        ExactCase{"ExpBelowTheLargestFloat", gf::Exp(0x1.62e42ep+6f), 0x1.ffff08p+127f},
        ExactCase{"ExpPastTheLargestFloat", gf::Exp(0x1.62e430p+6f), kInf},
        ExactCase{"ExpAtTheLeastSubnormal", gf::Exp(-103.2789f), 0x1p-149f},
        ExactCase{"ExpBelowTheLeastSubnormal", gf::Exp(-104.0f), 0.0f},
        ExactCase{"PowToZeroOfNaN", gf::Pow(kNaN, 0.0f), 1.0f}, ExactCase{"PowOfOneToNaN", gf::Pow(1.0f, kNaN), 1.0f},
        ExactCase{"PowOfNaN", gf::Pow(kNaN, 2.0f), kNaN}, ExactCase{"PowToNaN", gf::Pow(2.0f, kNaN), kNaN},
        ExactCase{"PowOfMinusOneToInfinity", gf::Pow(-1.0f, kInf), 1.0f},
        ExactCase{"PowOfAHalfToInfinity", gf::Pow(0.5f, kInf), 0.0f},
        ExactCase{"PowOfTwoToInfinity", gf::Pow(2.0f, kInf), kInf},
        ExactCase{"PowOfMinusAHalfToMinusInfinity", gf::Pow(-0.5f, -kInf), kInf},
        ExactCase{"PowOfTwoToMinusInfinity", gf::Pow(2.0f, -kInf), 0.0f},
        ExactCase{"PowOfZeroToOdd", gf::Pow(0.0f, 3.0f), 0.0f},
        ExactCase{"PowOfMinusZeroToOdd", gf::Pow(-0.0f, 3.0f), -0.0f},
        ExactCase{"PowOfMinusZeroToEven", gf::Pow(-0.0f, 2.0f), 0.0f},
        ExactCase{"PowOfMinusZeroToAFraction", gf::Pow(-0.0f, 0.5f), 0.0f},
        ExactCase{"PowOfMinusZeroToNegativeOdd", gf::Pow(-0.0f, -3.0f), -kInf},
        ExactCase{"PowOfZeroToNegative", gf::Pow(0.0f, -2.5f), kInf},
        ExactCase{"PowOfMinusInfinityToOdd", gf::Pow(-kInf, 3.0f), -kInf},
        ExactCase{"PowOfMinusInfinityToNegativeOdd", gf::Pow(-kInf, -3.0f), -0.0f},
        ExactCase{"PowOfMinusInfinityToAFraction", gf::Pow(-kInf, 0.5f), kInf},
        ExactCase{"PowOfInfinityToNegative", gf::Pow(kInf, -1.0f), 0.0f},
        ExactCase{"PowOfANegativeToAFraction", gf::Pow(-8.0f, 1.0f / 3), kNaN},
        ExactCase{"PowOfANegativeToOdd", gf::Pow(-2.0f, 3.0f), -8.0f},
        ExactCase{"PowOfANegativeToNegativeEven", gf::Pow(-2.0f, -2.0f), 0.25f},
        ExactCase{"PowOfANegativeToAHugeWhole", gf::Pow(-1.0f, 0x1p30f), 1.0f},
        ExactCase{"PowOfTwoToAHalf", gf::Pow(2.0f, 0.5f), std::numbers::sqrt2_v<float>},
        ExactCase{"PowPastTheLargestFloat", gf::Pow(2.0f, 128.0f), kInf},
        ExactCase{"PowOfANegativePastTheLargestFloat", gf::Pow(-2.0f, 129.0f), -kInf},
        ExactCase{"PowToTheLeastSubnormal", gf::Pow(2.0f, -149.0f), 0x1p-149f},
        ExactCase{"PowHalfwayBelowTheLeastSubnormal", gf::Pow(2.0f, -150.0f), 0.0f}),
    [](const testing::TestParamInfo<ExactCase>& info) { return std::string(info.param.name); });

}  // namespace
