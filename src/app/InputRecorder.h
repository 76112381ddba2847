#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/InputScript.h"
#include "platform/files/OutputFile.h"
#include "platform/input/Input.h"

/// `--record FILE`: writes, frame by frame, what reached the game as an input script that
/// `--headless --input FILE` replays into the same run, bit for bit: each frame's real elapsed
/// time, the screen's size whenever it changes, the day whenever a replay would read another,
/// every touch (the mouse is finger 0), back-key press and leaving or coming back to the app as
/// the game saw them, and the control events of a script played meanwhile. It is written as every
/// output is (gf::OutputFile): into a temporary file beside FILE that takes FILE's place when the
/// session ends, so an existing FILE holds its old content until then (a device or a pipe is
/// written in place). Each frame is written out as it ends, so the temporary file of a session
/// that crashes keeps what led up to it.
class InputRecorder {
public:
    /// Opens `path` for the recording; nullptr with the reason when it cannot.
    /// `languages`: the device's preferred languages the session plays with, which the replay's
    /// command line names (a headless run reads "en" otherwise).
    static std::unique_ptr<InputRecorder> Open(const std::string& path, uint64_t seed, std::string& error,
                                               const std::vector<std::string>& languages = {});
    InputRecorder(const InputRecorder&) = delete;
    InputRecorder& operator=(const InputRecorder&) = delete;

    void Record(uint64_t frame, double elapsed, gf::Vec2 screen, const gf::InputFrame& input,
                const std::vector<const InputScript::Event*>& controls);
    /// Ends the script with the number of frames to replay; false with the reason when any of
    /// it could not be written.
    bool Finish(uint64_t frames, std::string& error);

private:
    explicit InputRecorder(gf::OutputFile file) : file_(std::move(file)) {}
    void Write(const InputScript::Event& event);

    gf::OutputFile file_;
    std::string frame_;  // the lines of the frame being recorded
    std::optional<gf::Vec2> screen_;  // the size last written
    gf::Date date_ = gf::Calendar::kHeadlessDay;  // the day a replay reads, the headless one until one is written
};
