/*
 * Funnels messages of both levels through one Write, which stores them escaped in a bounded queue
 * shared by the whole process and prints some to standard error.
 */
#include "platform/log/Log.h"

#include <cstdio>

#include "platform/log/Printable.h"

namespace gf {

namespace {
struct State {
    std::deque<Log::Line> lines;
    std::uint64_t dropped = 0;
    bool echo = false;
};
// Built on first use, so a line logged during static initialisation finds it ready.
State& S() {
    static State s;
    return s;
}
void Write(Log::Level level, std::string_view text, bool toStandardError = false) {
    State& s = S();
    // Full at 500 lines: the 501st pushes out the oldest and dropped becomes 1.
    if (s.lines.size() == Log::KeptLines) {
        s.lines.pop_front();
        ++s.dropped;
    }
    const Log::Line& line = s.lines.emplace_back(Log::Line{level, Printable(text)});
    if (s.echo || toStandardError || level == Log::Level::Error)
        std::fprintf(stderr, "%s%s\n", level == Log::Level::Error ? "ERROR: " : "", line.text.c_str());
}
}  // namespace

void Log::Info(std::string_view text) { Write(Level::Info, text); }
void Log::Notice(std::string_view text) { Write(Level::Info, text, true); }
void Log::Error(std::string_view text) { Write(Level::Error, text); }
const std::deque<Log::Line>& Log::Lines() { return S().lines; }
std::uint64_t Log::Dropped() { return S().dropped; }
// The echo setting survives a clear.
void Log::Clear() {
    S().lines.clear();
    S().dropped = 0;
}
void Log::SetEcho(bool echo) { S().echo = echo; }

}  // namespace gf
