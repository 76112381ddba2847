#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/input/Input.h"

namespace gf {
class Component;
}

/// A replayable input script: one event per line, `#` starts a comment, frames from 0.
///   F touch ID began|moved|stationary|ended|canceled X Y   (pixels, y up)
///   F click CONTROL | F toggle CONTROL on|off | F slider CONTROL VALUE
///   F pointer down|up CONTROL | F key back
///   F app leave|return   (the player leaves the app, as by switching away, and comes back)
class InputScript {
public:
    enum class Kind { Touch, Click, Toggle, Slider, PointerDown, PointerUp, KeyBack, AppLeave, AppReturn };
    struct Event {
        uint64_t frame = 0;
        Kind kind = Kind::Touch;
        gf::Touch touch{};
        std::string control;
        bool on = false;
        float value = 0;
        int line = 0;
    };
    struct Error {
        int line = 0;  // 0: not about a line (the file itself)
        std::string message;
    };

    /// Parses a script's text; the first bad line gives an error.
    static std::optional<InputScript> Parse(const std::string& text, Error& error);
    /// Reads and parses a file.
    static std::optional<InputScript> Load(const std::string& path, Error& error);

    /// Every control the script names must exist in the built scene.
    bool CheckControls(Error& error) const;
    /// Adds this frame's touches and key presses to `frame` and performs its control events.
    /// Call it for every frame in order: a finger that began and has not yet ended or been
    /// cancelled stays down, listed as stationary where it stood, on the frames in between,
    /// as a real finger held on the screen is. Leaving the app cancels every finger held.
    void Apply(uint64_t frameNumber, gf::InputFrame& frame);

    const std::vector<Event>& Events() const { return events_; }

private:
    std::vector<Event> events_;  // sorted by frame, file order within a frame
    std::vector<gf::Touch> held_;  // fingers down, in the order they went down
};
