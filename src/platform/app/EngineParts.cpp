/*
 * Holds the one pointer through which the static fronts find the running engine; it owns nothing.
 */
#include "platform/app/EngineParts.h"

#include <cstdio>
#include <cstdlib>

namespace gf {

namespace {
EngineParts* gCurrent = nullptr;
}

EngineParts& EngineParts::Current() {
    if (!gCurrent) {
        std::fputs("ENGINE: no engine is running\n", stderr);
        std::abort();
    }
    return *gCurrent;
}

EngineParts* EngineParts::TryCurrent() { return gCurrent; }

// Passing the returned pointer back in later restores the earlier engine.
EngineParts* EngineParts::MakeCurrent(EngineParts* parts) {
    EngineParts* previous = gCurrent;
    gCurrent = parts;
    return previous;
}

}  // namespace gf
