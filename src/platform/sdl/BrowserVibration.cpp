/*
 * Turns a rumble request into one timed pulse of the browser's vibration call, made only through
 * TryOpen once the page is known to have it.
 */
#include "platform/sdl/BrowserVibration.h"

#include <emscripten.h>

#include <algorithm>
#include <cmath>

namespace gf {

namespace {

// clang-format off
EM_JS(int, PageCanVibrate, (), {
    return typeof navigator != "undefined" && typeof navigator.vibrate == "function";
});

EM_JS(void, PageVibrate, (int milliseconds), {
    try { navigator.vibrate(milliseconds); } catch (e) {}
});
// clang-format on

}  // namespace

std::unique_ptr<BrowserVibration> BrowserVibration::TryOpen() {
    if (!PageCanVibrate()) return nullptr;
    return std::unique_ptr<BrowserVibration>(new BrowserVibration());
}

void BrowserVibration::Rumble(float strength, float seconds) {
    // Written as !(seconds > 0) so that NaN is turned away too.
    if (strength <= 0 || !(seconds > 0)) return;
    // 0.0004 s rounds to 0 and is raised to 1 ms; 12 s is held to 10000 ms.
    PageVibrate(int(std::clamp(std::lround(seconds * 1000.0f), 1L, 10000L)));
}

}  // namespace gf
