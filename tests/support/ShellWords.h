#pragma once

#include <string>

/// `s` as one word of a POSIX shell's command line, whatever bytes it holds.
inline std::string Quoted(const std::string& s) {
    std::string q = "'";
    for (char c : s) q += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return q + "'";
}
