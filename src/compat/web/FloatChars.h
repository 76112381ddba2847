// Floating-point std::to_chars and std::from_chars (their plain forms) for a standard library
// that converts only integers. The text must be the native library's to the byte: the state dump
// and the log print numbers this way, and a replay on the web must read as it does natively.
//
// to_chars: the shortest digits that read back as the same value (the closest to it when several
// are as short), written plain or with an exponent, whichever is shorter, plain on a tie; a
// whole number written plain shows its exact digits.
// from_chars: the standard's pattern (no leading '+' or space, no hexadecimal), rounded as the C
// library rounds; out of range when the text overflows or underflows to zero.
#pragma once

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <system_error>

namespace gf::compat {

namespace detail {

template <class F>
struct Limits;
template <>
struct Limits<float> {
    static constexpr int kMaxDigits = 9;  // enough for any float to read back
    static float Read(const char* text) { return std::strtof(text, nullptr); }
};
template <>
struct Limits<double> {
    static constexpr int kMaxDigits = 17;
    static double Read(const char* text) { return std::strtod(text, nullptr); }
};

inline std::uint64_t Power10(int n) {
    std::uint64_t p = 1;
    while (n-- > 0) p *= 10;
    return p;
}

/// `digits` × 10^`exponent` read back as F.
template <class F>
bool ReadsBack(F value, std::uint64_t digits, int exponent) {
    char text[48];
    std::snprintf(text, sizeof text, "%llue%d", static_cast<unsigned long long>(digits), exponent);
    return Limits<F>::Read(text) == value;
}

/// The shortest digits of a positive finite value: `digits` × 10^`exponent`.
template <class F>
void Shortest(F value, std::uint64_t& digits, int& exponent) {
    char text[48];
    for (int count = 1;; ++count) {
        // Correctly rounded to `count` digits; F widens to double exactly.
        std::snprintf(text, sizeof text, "%.*e", count - 1, static_cast<double>(value));
        std::uint64_t nearest = 0;
        const char* c = text;
        for (; *c != 'e'; ++c)
            if (*c != '.') nearest = nearest * 10 + std::uint64_t(*c - '0');
        const int scale = std::atoi(c + 1) - (count - 1);
        if (ReadsBack(value, nearest, scale) || count == Limits<F>::kMaxDigits) {
            digits = nearest;
            exponent = scale;
            return;
        }
        // Next to a power of two the values that read back lie unevenly around it: a neighbour of
        // the nearest may read back when the nearest does not.
        const bool lowest = nearest == Power10(count - 1);
        const std::uint64_t below = lowest ? Power10(count) - 1 : nearest - 1;
        const int belowScale = lowest ? scale - 1 : scale;
        if (ReadsBack(value, below, belowScale)) {
            digits = below;
            exponent = belowScale;
            return;
        }
        if (ReadsBack(value, nearest + 1, scale)) {
            digits = nearest + 1;
            exponent = scale;
            return;
        }
    }
}

inline std::to_chars_result Put(char* first, char* last, const std::string& text) {
    if (last - first < static_cast<std::ptrdiff_t>(text.size())) return {last, std::errc::value_too_large};
    std::memcpy(first, text.data(), text.size());
    return {first + text.size(), std::errc()};
}

template <class F>
std::to_chars_result ToChars(char* first, char* last, F value) {
    const std::string sign = std::signbit(value) ? "-" : "";
    if (std::isnan(value)) return Put(first, last, sign + "nan");
    if (std::isinf(value)) return Put(first, last, sign + "inf");
    if (value == 0) return Put(first, last, sign + "0");
    std::uint64_t digits = 0;
    int exponent = 0;
    Shortest(std::fabs(value), digits, exponent);
    while (digits % 10 == 0) {
        digits /= 10;
        ++exponent;
    }
    const std::string d = std::to_string(digits);
    const int n = static_cast<int>(d.size());
    const int point = n + exponent;  // digits before the decimal point

    std::string plain;
    if (exponent >= 0) {
        // A whole number is written with all its digits, exact, not padded with zeros.
        char whole[320];
        std::snprintf(whole, sizeof whole, "%.0f", std::fabs(static_cast<double>(value)));
        plain = whole;
    } else if (point > 0)
        plain = d.substr(0, point) + "." + d.substr(point);
    else
        plain = "0." + std::string(-point, '0') + d;

    const int e = point - 1;
    char power[16];
    std::snprintf(power, sizeof power, "e%c%02d", e < 0 ? '-' : '+', e < 0 ? -e : e);
    const std::string scientific = d.substr(0, 1) + (n > 1 ? "." + d.substr(1) : "") + power;

    return Put(first, last, sign + (plain.size() <= scientific.size() ? plain : scientific));
}

inline bool Digit(char c) { return c >= '0' && c <= '9'; }

inline bool Word(const char*& p, const char* last, const char* word) {
    const char* q = p;
    for (; *word; ++word, ++q)
        if (q == last || (*q | 0x20) != *word) return false;
    p = q;
    return true;
}

/// Where the number at `first` ends, or `first` when there is none.
inline const char* Match(const char* first, const char* last, bool& special) {
    const char* p = first;
    if (p != last && *p == '-') ++p;
    special = true;
    if (Word(p, last, "inf")) {
        Word(p, last, "inity");
        return p;
    }
    if (Word(p, last, "nan")) {
        const char* q = p;
        if (q != last && *q == '(') {
            for (++q; q != last && (Digit(*q) || ((*q | 0x20) >= 'a' && (*q | 0x20) <= 'z') || *q == '_'); ++q) {
            }
            if (q != last && *q == ')') p = q + 1;
        }
        return p;
    }
    special = false;
    bool any = false;
    for (; p != last && Digit(*p); ++p) any = true;
    if (p != last && *p == '.')
        for (++p; p != last && Digit(*p); ++p) any = true;
    if (!any) return first;
    if (p != last && (*p == 'e' || *p == 'E')) {
        const char* q = p + 1;
        if (q != last && (*q == '+' || *q == '-')) ++q;
        if (q != last && Digit(*q)) {
            for (; q != last && Digit(*q); ++q) {
            }
            p = q;
        }
    }
    return p;
}

template <class F>
std::from_chars_result FromChars(const char* first, const char* last, F& value) {
    bool special = false;
    const char* end = Match(first, last, special);
    if (end == first) return {first, std::errc::invalid_argument};
    const std::string text(first, end);
    const F read = Limits<F>::Read(text.c_str());
    if (!special) {
        const bool overflow = std::isinf(read);
        bool nonzero = false;
        for (const char* p = first; p != end && *p != 'e' && *p != 'E'; ++p) nonzero |= *p >= '1' && *p <= '9';
        if (overflow || (read == 0 && nonzero)) return {end, std::errc::result_out_of_range};
    }
    value = read;
    return {end, std::errc()};
}

}  // namespace detail

inline std::to_chars_result to_chars(char* first, char* last, float value) {
    return detail::ToChars(first, last, value);
}
inline std::to_chars_result to_chars(char* first, char* last, double value) {
    return detail::ToChars(first, last, value);
}
inline std::from_chars_result from_chars(const char* first, const char* last, float& value) {
    return detail::FromChars(first, last, value);
}
inline std::from_chars_result from_chars(const char* first, const char* last, double& value) {
    return detail::FromChars(first, last, value);
}

}  // namespace gf::compat

#ifdef GF_COMPAT_FLOAT_CHARS_IN_STD
namespace std {
using gf::compat::from_chars;
using gf::compat::to_chars;
}  // namespace std
#endif
