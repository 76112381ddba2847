#pragma once

#include "platform/app/Backend.h"

namespace gf {

/// No window: real time advances exactly 1/60 s a frame, input comes only from scripts,
/// the calendar stands on one day, the language is English, sound is silent, vibrations are counted. Screenshots are drawn with SDL's software renderer.
class HeadlessBackend : public Backend {
public:
    explicit HeadlessBackend(Vec2 screenPixels = {1950, 1080}) : screen_(screenPixels) {}

    Clock& GetClock() override { return clock_; }
    /// Always the same day, so a run's dates do not depend on when it runs.
    Date Today() override { return Calendar::kHeadlessDay; }
    std::vector<std::string> PreferredLanguages() override { return {"en"}; }
    AudioDevice& Audio() override { return audio_; }
    HapticDevice& Haptics() override { return haptics_; }
    /// The pulses the game has asked for.
    const CountingHaptics& Vibrations() const { return haptics_; }
    Vec2 ScreenSize() const override { return screen_; }
    void SetScreenSize(Vec2 pixels) { screen_ = pixels; }
    void PollInput(InputFrame&) override {}
    bool DrawsFrames() const override { return false; }
    void Present(const DrawList&) override {}
    void WaitForNextFrame(int) override {}
    bool SaveScreenshot(const DrawList& list, const std::string& path, std::string& error) override;

private:
    struct StepClock : Clock {
        // Exactly n / 60 on the n-th frame, never a sum of rounded steps.
        double Now() override { return double(frame++) / 60.0; }
        uint64_t frame = 0;
    };
    StepClock clock_;
    SilentAudio audio_;
    CountingHaptics haptics_;
    Vec2 screen_;
};

}  // namespace gf
