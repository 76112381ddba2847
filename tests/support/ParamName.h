#pragma once

#include <sstream>
#include <string>

/// A number as it may stand in a test case's name, which holds only letters, digits and
/// underscores: 30 as "30", -45 as "Minus45", 0.375 as "0_375".
inline std::string NumberName(double value) {
    std::ostringstream text;
    text << (value < 0 ? -value : value);
    std::string name = text.str();
    for (char& c : name)
        if (c == '.') c = '_';
    return value < 0 ? "Minus" + name : name;
}
