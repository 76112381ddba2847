/*
 * Checks calendar days and converts them to and from ten-character ISO text, parsing only days
 * that exist. Today's date comes from the shared input state, not from a clock read here.
 */
#include "platform/time/Calendar.h"

#include <charconv>
#include <cstdio>

#include "platform/app/EngineParts.h"
#include "platform/input/Input.h"

namespace gf {

namespace {

// By these rules 2000 and 2024 are leap years and 1900 is not.
bool LeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

// The month indexes the table, so it must be 1 to 12; Valid tests it before calling.
int DaysIn(int year, int month) {
    constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month == 2 && LeapYear(year) ? 29 : kDays[month - 1];
}

/// Exactly `digits` decimal digits at `at`.
std::optional<int> Digits(std::string_view text, size_t at, size_t digits) {
    int value = 0;
    const char* first = text.data() + at;
    const auto [end, ec] = std::from_chars(first, first + digits, value);
    // Parsing stops early at a non-digit, so "1a" fails the end test, while "-5" would fill both
    // places and pass but for the sign test.
    if (ec != std::errc() || end != first + digits || *first == '+' || *first == '-') return std::nullopt;
    return value;
}

}  // namespace

bool Date::Valid() const {
    return year >= 1 && year <= 9999 && month >= 1 && month <= 12 && day >= 1 && day <= DaysIn(year, month);
}

std::string Date::IsoText() const {
    char text[16];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", year, month, day);
    return text;
}

std::optional<Date> Date::FromIso(std::string_view text) {
    if (text.size() != 10 || text[4] != '-' || text[7] != '-') return std::nullopt;
    const auto year = Digits(text, 0, 4), month = Digits(text, 5, 2), day = Digits(text, 8, 2);
    if (!year || !month || !day) return std::nullopt;
    const Date date{*year, *month, *day};
    if (!date.Valid()) return std::nullopt;
    return date;
}

Date Calendar::Today() { return EngineParts::Current().input->date; }

}  // namespace gf
