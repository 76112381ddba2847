#pragma once

#include <optional>
#include <vector>

#include "platform/core/Math.h"
#include "platform/time/Calendar.h"

namespace gf {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

/// One finger on the screen this frame; position in screen pixels, y up.
struct Touch {
    int fingerId = 0;
    TouchPhase phase = TouchPhase::Began;
    Vec2 position{};
};

/// What the backend (and a replayed input script) delivers for one frame.
struct InputFrame {
    std::vector<Touch> touches;
    bool backKey = false;  // went down this frame
    bool quit = false;     // the window was closed
    /// The player left the app this frame (focus lost, minimised, sent to the background).
    bool appLeft = false;
    /// The player came back to the app this frame.
    bool appReturned = false;
    /// A replay's screen size in pixels, in place of the backend's, so touches map onto the
    /// field exactly as they did in the recorded window.
    std::optional<Vec2> screen;
    /// Today's date: the backend's calendar day, or a replay's in its place.
    Date date{};
};

/// This frame's touches and keys, as the game reads them.
class Input {
public:
    /// The current touches, in the order the platform lists them.
    static const std::vector<Touch>& Touches();
    static int TouchCount() { return int(Touches().size()); }
    /// True on the frame the device back key (Escape on a desktop) went down.
    static bool BackKeyDown();
    /// True on the frame the player left the app: its window lost focus or was minimised, or the
    /// system sent it to the background. Touches held at that moment come in as cancelled.
    static bool AppLeft();
    /// True on the frame the player came back to the app.
    static bool AppReturned();
};

}  // namespace gf
