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
