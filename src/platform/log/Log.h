#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace gf {

/// The debug log: single lines at info or error level, kept in order for the state dump.
/// The engine's own lines start with a module prefix ("PHYSICS: ..."); the game's are its own.
class Log {
public:
    enum class Level { Info, Error };
    struct Line {
        Level level;
        std::string text;
    };

    static void Info(std::string_view text);
    static void Error(std::string_view text);
    static const std::vector<Line>& Lines();
    static void Clear();
    /// Also print each line to standard error as it is written.
    static void SetEcho(bool echo);
};

}  // namespace gf
