#pragma once

// Engine-internal: the contract between the frame loop and a backend.

#include <string>
#include <vector>

#include "platform/audio/AudioDevice.h"
#include "platform/core/Math.h"
#include "platform/haptics/HapticDevice.h"
#include "platform/input/Input.h"
#include "platform/time/Calendar.h"
#include "platform/time/Time.h"

namespace gf {

struct DrawList;

/// What the engine needs from a platform: a clock, a calendar, input, sound, vibration, and a
/// place to draw.
/// Two backends exist: headless (fixed 1/60 s steps, no window) and SDL (a window).
class Backend {
public:
    virtual ~Backend() = default;
    virtual Clock& GetClock() = 0;
    /// Today's local date on the device (headless: Calendar::kHeadlessDay).
    virtual Date Today() = 0;
    /// The languages the device's user prefers, most wanted first, as codes such as "de-AT"
    /// (headless: "en" alone, so a headless run reads the same wherever it runs).
    virtual std::vector<std::string> PreferredLanguages() = 0;
    virtual AudioDevice& Audio() = 0;
    /// The vibration motor (headless: one that counts the pulses).
    virtual HapticDevice& Haptics() = 0;
    /// Screen size in pixels.
    virtual Vec2 ScreenSize() const = 0;
    /// This frame's touches, back key, window close, and the player leaving or coming back.
    virtual void PollInput(InputFrame& frame) = 0;
    /// Whether Present shows anything: the engine reads the scene into a draw list only then.
    virtual bool DrawsFrames() const = 0;
    /// Draws the frame's list and shows it.
    virtual void Present(const DrawList& list) = 0;
    /// Sleeps until the next frame is due at `fps` (headless: returns at once).
    virtual void WaitForNextFrame(int fps) = 0;
    /// Renders a frame's list as the player would see it into a PNG file.
    virtual bool SaveScreenshot(const DrawList& list, const std::string& path, std::string& error) = 0;
};

}  // namespace gf
