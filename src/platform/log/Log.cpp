#include "platform/log/Log.h"

#include <cstdio>

namespace gf {

namespace {
struct State {
    std::vector<Log::Line> lines;
    bool echo = false;
};
State& S() {
    static State s;
    return s;
}
void Write(Log::Level level, std::string_view text) {
    S().lines.push_back({level, std::string(text)});
    if (S().echo)
        std::fprintf(stderr, "%s%.*s\n", level == Log::Level::Error ? "ERROR: " : "", int(text.size()), text.data());
}
}  // namespace

void Log::Info(std::string_view text) { Write(Level::Info, text); }
void Log::Error(std::string_view text) { Write(Level::Error, text); }
const std::vector<Log::Line>& Log::Lines() { return S().lines; }
void Log::Clear() { S().lines.clear(); }
void Log::SetEcho(bool echo) { S().echo = echo; }

}  // namespace gf
