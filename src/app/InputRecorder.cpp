#include "app/InputRecorder.h"

#include <cerrno>
#include <system_error>

std::unique_ptr<InputRecorder> InputRecorder::Open(const std::string& path, uint64_t seed, std::string& error) {
    std::FILE* file = std::fopen(path.c_str(), "w");
    if (!file) {
        error = std::generic_category().message(errno);
        return nullptr;
    }
    std::unique_ptr<InputRecorder> recorder(new InputRecorder(file, path));
    std::fprintf(file,
                 "# A window session recorded by glidefire. To replay it, give a copy of the data directory\n"
                 "# (profile and settings) as the session began, and the frame count from the last line:\n"
                 "#   glidefire --headless --seed %llu --frames N --data-dir DIR --input FILE\n",
                 static_cast<unsigned long long>(seed));
    return recorder;
}

InputRecorder::~InputRecorder() {
    if (file_) std::fclose(file_);
}

void InputRecorder::Write(const InputScript::Event& event) {
    const std::string line = InputScript::Line(event);
    std::fprintf(file_, "%s\n", line.c_str());
}

void InputRecorder::Record(uint64_t frame, double elapsed, gf::Vec2 screen, const gf::InputFrame& input,
                           const std::vector<const InputScript::Event*>& controls) {
    using Kind = InputScript::Kind;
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
    std::fflush(file_);
}

bool InputRecorder::Finish(uint64_t frames, std::string& error) {
    std::fprintf(file_, "# frames %llu\n", static_cast<unsigned long long>(frames));
    errno = 0;
    bool ok = std::ferror(file_) == 0 && std::fflush(file_) == 0;
    ok = std::fclose(file_) == 0 && ok;
    file_ = nullptr;
    if (!ok) error = "cannot write " + path_ + (errno ? ": " + std::generic_category().message(errno) : "");
    return ok;
}
