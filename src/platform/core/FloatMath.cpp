#include "platform/core/FloatMath.h"

#include <bit>
#include <cfloat>
#include <cstdint>
#include <limits>
#include <numbers>

// The same bits everywhere needs each operation rounded once, to its own type: no x87 registers
// holding more (x86-64 and wasm evaluate in SSE-like precision), and no a * b + c fused into one
// step, which the build forbids with -ffp-contract=off.
static_assert(FLT_EVAL_METHOD == 0, "float and double arithmetic must round to their own precision");
static_assert(std::numeric_limits<float>::is_iec559 && std::numeric_limits<double>::is_iec559);

namespace gf {

namespace {

constexpr float kInf = std::numeric_limits<float>::infinity();
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

constexpr double kPi = 0x1.921fb54442d18p+1;
constexpr double kPiOver2 = 0x1.921fb54442d18p+0;
constexpr double kPiOver4 = 0x1.921fb54442d18p-1;
constexpr double kTwoOverPi = 0x1.45f306dc9c883p-1;
// pi/2 in three parts, the first two short enough that a quadrant count below 2^25 times them
// is exact; together they hold pi/2 to about 2^-110.
constexpr double kPiOver2Hi = 0x1.921fb54p+0;
constexpr double kPiOver2Mid = 0x1.10b461p-30;
constexpr double kPiOver2Lo = 0x1.a62633145c06ep-58;
// Below this a float's quadrant is found with the three parts above; from it on, exactly.
constexpr double kShortReduction = 0x1p25;
// 2/pi to 256 bits, for the exact reduction of the largest floats (up to 2^128 needs the bits
// from 2^-102 on, and 128 beyond them).
constexpr uint32_t kTwoOverPiBits[8] = {0xa2f9836e, 0x4e441529, 0xfc2757d1, 0xf534ddc0,
                                        0xdb629599, 0x3c439041, 0xfe5163ab, 0xdebbc561};

constexpr double kLn2 = 0x1.62e42fefa39efp-1;
constexpr double kLog2E = 0x1.71547652b82fep+0;
constexpr double kThirtyTwoOverLn2 = 0x1.71547652b82fep+5;
// ln 2 / 32 in two parts, the first short enough that any count of 32nds of a power of two a
// float's e^x can take, times it, is exact.
constexpr double kLn2Over32Hi = 0x1.62e42fefa2000p-6;
constexpr double kLn2Over32Lo = 0x1.9ef35793c7673p-46;
constexpr double kSqrt2 = 0x1.6a09e667f3bcdp+0;
// 2^(j/32) for j = 0..31.
constexpr double kTwoToThirtySeconds[32] = {
    0x1.0000000000000p+0, 0x1.059b0d3158574p+0, 0x1.0b5586cf9890fp+0, 0x1.11301d0125b51p+0,
    0x1.172b83c7d517bp+0, 0x1.1d4873168b9aap+0, 0x1.2387a6e756238p+0, 0x1.29e9df51fdee1p+0,
    0x1.306fe0a31b715p+0, 0x1.371a7373aa9cbp+0, 0x1.3dea64c123422p+0, 0x1.44e086061892dp+0,
    0x1.4bfdad5362a27p+0, 0x1.5342b569d4f82p+0, 0x1.5ab07dd485429p+0, 0x1.6247eb03a5585p+0,
    0x1.6a09e667f3bcdp+0, 0x1.71f75e8ec5f74p+0, 0x1.7a11473eb0187p+0, 0x1.82589994cce13p+0,
    0x1.8ace5422aa0dbp+0, 0x1.93737b0cdc5e5p+0, 0x1.9c49182a3f090p+0, 0x1.a5503b23e255dp+0,
    0x1.ae89f995ad3adp+0, 0x1.b7f76f2fb5e47p+0, 0x1.c199bdd85529cp+0, 0x1.cb720dcef9069p+0,
    0x1.d5818dcfba487p+0, 0x1.dfc97337b9b5fp+0, 0x1.ea4afa2a490dap+0, 0x1.f50765b6e4540p+0,
};

// atan(j / 8) for j = 0..8.
constexpr double kAtanEighths[9] = {0.0,
                                    0x1.fd5ba9aac2f6ep-4,
                                    0x1.f5b75f92c80ddp-3,
                                    0x1.6f61941e4def1p-2,
                                    0x1.dac670561bb4fp-2,
                                    0x1.1e00babdefeb4p-1,
                                    0x1.4978fa3269ee1p-1,
                                    0x1.700a7c5784634p-1,
                                    0x1.921fb54442d18p-1};

// Below this, sin x and tan x round to x itself (x^2 / 3 is under half an ulp), which also keeps
// the sign of a zero.
constexpr float kTiny = 0x1p-12f;

bool SignBit(float x) { return std::bit_cast<uint32_t>(x) >> 31; }
float Abs(float x) { return std::bit_cast<float>(std::bit_cast<uint32_t>(x) & 0x7fffffffu); }
double Abs(double x) { return x < 0 ? -x : x; }
// The whole number nearest v, |v| below 2^51, without a branch: adding 1.5 * 2^52 leaves no bits
// below the units, so the sum is rounded there (ties to even), and taking it away again is exact.
int64_t Nearest(double v) {
    constexpr double kShift = 0x1.8p52;
    return int64_t((v + kShift) - kShift);
}
// 2^k for a power within double's normal range.
double TwoTo(int64_t k) { return std::bit_cast<double>(uint64_t(1023 + k) << 52); }

// A double rounded to float, overflowing to infinity as the conversion would, without leaving
// the float range in a conversion (which C++ leaves undefined).
float ToFloat(double v) {
    const double a = Abs(v);
    if (a <= FLT_MAX) return float(v);
    // From halfway between the largest float and 2^128 on, the rounding goes to infinity.
    const float big = a >= 0x1.ffffffp127 ? kInf : FLT_MAX;
    return v < 0 ? -big : big;
}

// sin r and cos r for |r| up to a little beyond pi/4: Taylor series cut where the next term is
// below 2^-44 of the result.
double SinKernel(double r) {
    constexpr double k3 = -1.0 / 6, k5 = 1.0 / 120, k7 = -1.0 / 5040, k9 = 1.0 / 362880, k11 = -1.0 / 39916800,
                     k13 = 1.0 / 6227020800;
    const double z = r * r;
    return r + r * z * (k3 + z * (k5 + z * (k7 + z * (k9 + z * (k11 + z * k13)))));
}

double CosKernel(double r) {
    constexpr double k2 = -1.0 / 2, k4 = 1.0 / 24, k6 = -1.0 / 720, k8 = 1.0 / 40320, k10 = -1.0 / 3628800,
                     k12 = 1.0 / 479001600, k14 = -1.0 / 87178291200;
    const double z = r * r;
    return 1 + z * (k2 + z * (k4 + z * (k6 + z * (k8 + z * (k10 + z * (k12 + z * k14))))));
}

// e^(r + k ln2 / 32) for |r| up to ln 2 / 64: 2^(k / 32) from the powers of two and the table,
// e^r from its Taylor series to r^5, the next term below 2^-48.
double ScaledExp(double r, int64_t k) {
    constexpr double k2 = 1.0 / 2, k3 = 1.0 / 6, k4 = 1.0 / 24, k5 = 1.0 / 120;
    const double r2 = r * r;
    // In pairs rather than one long chain (Estrin's scheme): the same terms, a shorter wait.
    const double er = (1 + r) + r2 * ((k2 + r * k3) + r2 * (k4 + r * k5));
    return kTwoToThirtySeconds[k & 31] * er * TwoTo(k >> 5);
}

// atan(y / x) for finite 0 <= y <= x, x > 0: atan c for c = j/8, the eighth nearest y / x, plus
// the atan of what is left, u = (y - c x) / (x + c y), at most 1/16, whose series to u^9 leaves
// less than 2^-43. The float quotient only picks the eighth; c x is exact, and so is y - c x,
// so u has two roundings.
double AtanOfRatio(float y, float x) {
    constexpr double k3 = -1.0 / 3, k5 = 1.0 / 5, k7 = -1.0 / 7, k9 = 1.0 / 9;
    const int j = int(y / x * 8 + 0.5f);
    const double c = double(j) * 0.125, dy = y, dx = x;
    const double u = (dy - c * dx) / (dx + c * dy);
    const double z = u * u;
    return kAtanEighths[j] + (u + u * z * (k3 + z * (k5 + z * (k7 + z * k9))));
}

// log2 v for a positive, finite, normal double: v = m 2^e with m within [sqrt(1/2), sqrt(2)),
// ln m = 2 atanh s with s = (m - 1) / (m + 1), at most 0.172, its series to s^15 leaving 2^-44.
double Log2(double v) {
    constexpr double k3 = 1.0 / 3, k5 = 1.0 / 5, k7 = 1.0 / 7, k9 = 1.0 / 9, k11 = 1.0 / 11, k13 = 1.0 / 13,
                     k15 = 1.0 / 15;
    const uint64_t bits = std::bit_cast<uint64_t>(v);
    int64_t e = int64_t(bits >> 52) - 1023;
    double m = std::bit_cast<double>((bits & ((uint64_t(1) << 52) - 1)) | (uint64_t(1023) << 52));
    if (m > kSqrt2) {
        m *= 0.5;
        ++e;
    }
    const double s = (m - 1) / (m + 1), z = s * s, z2 = z * z, z4 = z2 * z2;
    // Estrin's pairs, as in ScaledExp.
    const double series = ((1 + z * k3) + z2 * (k5 + z * k7)) + z4 * ((k9 + z * k11) + z2 * (k13 + z * k15));
    const double ln = 2 * s * series;
    return double(e) + ln * kLog2E;
}

/// x = r + quadrant * pi/2, modulo 2 pi, with |r| at most a little over pi/4.
struct Reduced {
    double r;
    int quadrant;
};

// For |x| from 2^25 on (a float there is a whole even number): x (2/pi) modulo 4 from the bits
// of 2/pi that matter. With x = M 2^E (M the 24-bit significand), the bits of 2/pi worth 2^2 and
// more after scaling add whole turns and are skipped; the next 128 times M give the quadrant and
// the fraction to 2^-100, far beyond what the closest float to a multiple of pi/2 needs.
Reduced ReduceHuge(float x) {
    const uint32_t bits = std::bit_cast<uint32_t>(x);
    const uint64_t m = (bits & 0x7fffffu) | 0x800000u;
    const int skip = int((bits >> 23) & 0xffu) - 150 - 2;  // E - 2 bits of 2/pi skipped, E >= 2
    const int word = skip / 32, shift = skip % 32;
    uint32_t c[4];
    for (int i = 0; i < 4; ++i)
        c[i] = shift == 0 ? kTwoOverPiBits[word + i]
                          : (kTwoOverPiBits[word + i] << shift) | (kTwoOverPiBits[word + i + 1] >> (32 - shift));
    // M times the 128 bits, kept to its low 128 bits: a fixed-point number with 2 whole bits.
    uint32_t p[4];
    uint64_t t = 0;
    for (int i = 3; i >= 0; --i) {
        t += m * c[i];
        p[i] = uint32_t(t);
        t >>= 32;
    }
    const uint64_t hi = (uint64_t(p[0]) << 32) | p[1], lo = (uint64_t(p[2]) << 32) | p[3];
    // The nearest quadrant; from 3.5 on the sum wraps to quadrant 0, as four is.
    const int quadrant = int((hi + (uint64_t(1) << 61)) >> 62);
    const int64_t fracHi = int64_t(hi - (uint64_t(quadrant) << 62));  // within [-2^61, 2^61)
    const double frac = double(fracHi) * 0x1p-62 + double(lo) * 0x1p-126;
    return {frac * kPiOver2, quadrant};
}

Reduced Reduce(float x) {
    const double d = x, a = Abs(d);
    if (a <= kPiOver4) return {d, 0};
    if (a < kShortReduction) {
        const double n = double(Nearest(d * kTwoOverPi));
        return {((d - n * kPiOver2Hi) - n * kPiOver2Mid) - n * kPiOver2Lo, int(int64_t(n) & 3)};
    }
    const Reduced positive = ReduceHuge(Abs(x));
    return d < 0 ? Reduced{-positive.r, (4 - positive.quadrant) & 3} : positive;
}

bool IsFinite(float x) { return Abs(x) <= FLT_MAX; }

// For a finite float: a whole number, and an odd one.
bool IsWhole(float y) { return Abs(y) >= 0x1p23f || float(int32_t(y)) == y; }
bool IsOddWhole(float y) { return Abs(y) < 0x1p24f && float(int32_t(y)) == y && (int32_t(y) & 1) != 0; }

}  // namespace

float Sin(float x) {
    if (!IsFinite(x)) return x != x ? x : kNaN;
    if (Abs(x) < kTiny) return x;
    const Reduced v = Reduce(x);
    switch (v.quadrant) {
        case 0: return float(SinKernel(v.r));
        case 1: return float(CosKernel(v.r));
        case 2: return float(-SinKernel(v.r));
        default: return float(-CosKernel(v.r));
    }
}

float Cos(float x) {
    if (!IsFinite(x)) return x != x ? x : kNaN;
    const Reduced v = Reduce(x);
    switch (v.quadrant) {
        case 0: return float(CosKernel(v.r));
        case 1: return float(-SinKernel(v.r));
        case 2: return float(-CosKernel(v.r));
        default: return float(SinKernel(v.r));
    }
}

float Tan(float x) {
    if (!IsFinite(x)) return x != x ? x : kNaN;
    if (Abs(x) < kTiny) return x;
    const Reduced v = Reduce(x);
    const double s = SinKernel(v.r), c = CosKernel(v.r);
    return float(v.quadrant % 2 == 0 ? s / c : -c / s);
}

float Atan2(float y, float x) {
    if (y != y) return y;
    if (x != x) return x;
    const float ay = Abs(y), ax = Abs(x);
    double a;  // the angle of (|x|, |y|), in [0, pi/2]
    if (ay == ax)
        a = ay == 0 ? 0 : kPiOver4;  // infinities included
    else if (ay < ax)
        a = ax == kInf ? 0 : AtanOfRatio(ay, ax);
    else
        a = ay == kInf ? kPiOver2 : kPiOver2 - AtanOfRatio(ax, ay);
    if (SignBit(x)) a = kPi - a;
    return float(SignBit(y) ? -a : a);
}

float Exp(float x) {
    if (x != x) return x;
    if (x > 89) return kInf;  // e^88.73 is past the largest float
    if (x < -104) return 0;   // e^-103.98 is below half the least one
    const double d = x;
    const int64_t k = Nearest(d * kThirtyTwoOverLn2);
    return ToFloat(ScaledExp((d - double(k) * kLn2Over32Hi) - double(k) * kLn2Over32Lo, k));
}

float Pow(float x, float y) {
    if (y == 0 || x == 1) return 1;
    if (x != x) return x;
    if (y != y) return y;
    // A square, the glows' usual falloff, is one rounding: the correctly rounded power itself.
    if (y == 2) return x * x;
    const float ax = Abs(x);
    if (Abs(y) == kInf) {
        if (ax == 1) return 1;  // -1 too
        return (ax > 1) == (y > 0) ? kInf : 0.0f;
    }
    const float sign = SignBit(x) && IsOddWhole(y) ? -1.0f : 1.0f;
    if (ax == 0) return sign * (y > 0 ? 0.0f : kInf);
    if (ax == kInf) return sign * (y > 0 ? kInf : 0.0f);
    if (SignBit(x) && !IsWhole(y)) return kNaN;
    const double z = double(y) * Log2(ax);
    if (z >= 129) return sign * kInf;
    if (z <= -151) return sign * 0.0f;
    const int64_t k = Nearest(z * 32);
    return ToFloat(double(sign) * ScaledExp((z - double(k) / 32) * kLn2, k));
}

Turn::Turn(float degrees) {
    const float radians = degrees * std::numbers::pi_v<float> / 180.0f;
    cos_ = Cos(radians);
    sin_ = Sin(radians);
}

}  // namespace gf
