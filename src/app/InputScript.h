#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>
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
///   F elapsed SECONDS   (the frame's real time, in place of the clock's)
///   F screen WIDTH HEIGHT   (the screen's size from this frame on, whole pixels as --screen takes)
///   F date YYYY-MM-DD   (today's date from this frame on, in place of the device's)
class InputScript {
public:
    /// Far above any script a person writes or a long session records; a larger file is refused.
    static constexpr std::size_t MaxFileBytes = 64u << 20;

    enum class Kind { Touch, Click, Toggle, Slider, PointerDown, PointerUp, KeyBack, AppLeave, AppReturn, Elapsed, Screen, Date };
    struct Event {
        uint64_t frame = 0;
        Kind kind = Kind::Touch;
        gf::Touch touch{};
        std::string control{};
        bool on = false;
        float value = 0;
        double seconds = 0;  // elapsed
        gf::Vec2 size{};     // screen
        gf::Date date{};     // date
        int line = 0;
    };
    struct Error {
        int line = 0;  // 0: not about a line (the file itself)
        std::string message;
        bool cannotRead = false;  // the file could not be read at all, rather than being a bad script
    };

    /// Parses a script's text (a UTF-8 byte-order mark first is skipped); the first bad line gives
    /// an error.
    static std::optional<InputScript> Parse(const std::string& text, Error& error);
    /// Reads and parses a file: a regular file of at most MaxFileBytes.
    static std::optional<InputScript> Load(const std::string& path, Error& error);
    /// The event as a script line (no line break); parsing it gives the same event, numbers to the bit.
    static std::string Line(const Event& event);

    /// Every control the script names must exist in the built scene.
    bool CheckControls(Error& error) const;
    /// Every event must fall on one of the `frames` frames a run has (the first one past them,
    /// in file order, gives the error).
    bool CheckFrames(uint64_t frames, Error& error) const;
    /// Adds this frame's touches, key presses, app changes, screen size and date to `frame` and performs
    /// its control events. Call it for every frame in order: a finger that began and has not yet
    /// ended or been cancelled stays down, listed as stationary where it stood, on the frames in
    /// between, as a real finger held on the screen is. Leaving the app cancels every finger held
    /// that the frame does not lift or cancel itself. Costs time in proportion to the fingers and
    /// events.
    void Apply(uint64_t frameNumber, gf::InputFrame& frame);
    /// The frame's real elapsed time when the script gives one.
    std::optional<double> ElapsedAt(uint64_t frameNumber) const;
    /// The frame's click, toggle, slider and pointer events, in file order.
    std::vector<const Event*> ControlEventsAt(uint64_t frameNumber) const;

    const std::vector<Event>& Events() const { return events_; }

private:
    /// The frame's events, a range of events_.
    std::pair<std::vector<Event>::const_iterator, std::vector<Event>::const_iterator> At(uint64_t frameNumber) const;

    std::vector<Event> events_;    // sorted by frame, file order within a frame
    std::vector<gf::Touch> held_;  // fingers down, in the order they went down
    std::unordered_map<int, std::size_t> heldAt_;  // finger -> its place in held_
    std::optional<gf::Vec2> screen_;
    std::optional<gf::Date> date_;
};
