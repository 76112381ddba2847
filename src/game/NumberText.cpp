#include "game/NumberText.h"

#include <cmath>
#include <cstdio>

std::string NumberText::TwoDigits(double value) {
    if (!(value >= 0) || std::isinf(value)) return "00";
    char text[48];
    std::snprintf(text, sizeof text, "%02.0f", std::trunc(value));
    return text;
}

std::string NumberText::MinutesSeconds(double seconds) {
    return TwoDigits(std::floor(seconds / 60)) + ":" + TwoDigits(std::fmod(seconds, 60.0));
}

std::string NumberText::Gain(long long amount) {
    // Appended rather than "+" + text: GCC 12 at -O3 sees a false overlap in the prepend.
    std::string text = "+";
    text += std::to_string(amount);
    return text;
}

std::string NumberText::Short(double value) {
    char text[48];
    std::snprintf(text, sizeof text, "%.2f", value);
    std::string out = text;
    if (out.find('.') == std::string::npos) return out;  // inf, nan
    while (out.back() == '0') out.pop_back();
    if (out.back() == '.') out.pop_back();
    // A tiny negative rounds to "-0"; nothing the player reads is below zero by a hair.
    return out == "-0" ? "0" : out;
}
