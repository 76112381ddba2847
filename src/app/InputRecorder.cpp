#include "app/InputRecorder.h"

#include <string>

std::unique_ptr<InputRecorder> InputRecorder::Open(const std::string& path, uint64_t seed, std::string& error,
                                                   const std::vector<std::string>& languages) {
    std::optional<gf::OutputFile> file = gf::OutputFile::Open(path, &error);
    if (!file) return nullptr;
    std::unique_ptr<InputRecorder> recorder(new InputRecorder(std::move(*file)));
    std::string language;
    for (const std::string& code : languages) language += (language.empty() ? " --language " : ",") + code;
    recorder->file_.Write(
        "# A window session recorded by glidefire. To replay it, give a copy of the data directory\n"
        "# (profile and settings) as the session began, and the frame count from the last line:\n"
        "#   glidefire --headless --seed " +
        std::to_string(seed) + language + " --frames N --data-dir DIR --input FILE\n");
    return recorder;
}

void InputRecorder::Write(const InputScript::Event& event) {
    frame_ += InputScript::Line(event);
    frame_ += '\n';
}

void InputRecorder::Record(uint64_t frame, double elapsed, gf::Vec2 screen, const gf::InputFrame& input,
                           const std::vector<const InputScript::Event*>& controls) {
    using Kind = InputScript::Kind;
    frame_.clear();
    if (!screen_ || !(*screen_ == screen)) {
        Write({.frame = frame, .kind = Kind::Screen, .size = screen});
        screen_ = screen;
    }
    // The day the game dates its records by: a replay must read the same one.
    if (!(date_ == input.date)) {
        Write({.frame = frame, .kind = Kind::Date, .date = input.date});
        date_ = input.date;
    }
    Write({.frame = frame, .kind = Kind::Elapsed, .seconds = elapsed});
    // A replay lists a held finger as stationary by itself; recording it each frame anyway keeps
    // the order of the frame's touches exactly as the game saw it.
    for (const gf::Touch& touch : input.touches) Write({.frame = frame, .kind = Kind::Touch, .touch = touch});
    if (input.backKey) Write({.frame = frame, .kind = Kind::KeyBack});
    // After the touches: the fingers the window cancelled as the app went are in them already.
    if (input.appLeft) Write({.frame = frame, .kind = Kind::AppLeave});
    if (input.appReturned) Write({.frame = frame, .kind = Kind::AppReturn});
    for (const InputScript::Event* control : controls) {
        InputScript::Event copy = *control;
        copy.frame = frame;
        Write(copy);
    }
    file_.Write(frame_);  // a failure is kept and reported by Finish
}

bool InputRecorder::Finish(uint64_t frames, std::string& error) {
    file_.Write("# frames " + std::to_string(frames) + "\n");
    return file_.Commit(&error);
}
