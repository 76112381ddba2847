#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <string>
#include <string_view>

namespace gf {

/// The debug log: single lines at info or error level, the most recent ones kept in order for the
/// state dump. The engine's own lines start with a module prefix ("PHYSICS: ..."); the game's are
/// its own. Each line is stored as Printable makes it, so text from outside (a file's bytes, a
/// path) can neither break the dump nor a terminal.
class Log {
public:
    enum class Level { Info, Error };
    struct Line {
        Level level;
        std::string text;
    };

    /// How many of the latest lines are kept: plenty for the dump and a bug report, while a
    /// long session's log stays the same size.
    static constexpr std::size_t KeptLines = 500;

    static void Info(std::string_view text);
    /// An info line that also goes to standard error, echo or not: something done to the player's
    /// files (a broken one set aside) must not pass unseen in a headless run either.
    static void Notice(std::string_view text);
    /// An error line also goes to standard error, echo or not: a failure must not pass unseen
    /// in a headless run.
    static void Error(std::string_view text);
    /// The kept lines, oldest first.
    static const std::deque<Line>& Lines();
    /// Lines written before the kept ones and no longer held.
    static std::uint64_t Dropped();
    static void Clear();
    /// Also print each line to standard error as it is written.
    static void SetEcho(bool echo);
};

}  // namespace gf
