#pragma once

#include <memory>
#include <string>

#include "platform/haptics/HapticDevice.h"

struct _SDL_Haptic;

namespace gf {

/// The device's rumble motor through SDL's haptic support: a phone's vibrator, a desktop's
/// rumbling game pad. Opened once, beside the window.
class SdlHaptics : public HapticDevice {
public:
    /// The first device that can rumble, or none with the reason in `problem`.
    static std::unique_ptr<SdlHaptics> TryOpen(std::string& problem);
    ~SdlHaptics() override;
    SdlHaptics(const SdlHaptics&) = delete;
    SdlHaptics& operator=(const SdlHaptics&) = delete;

    bool Available() const override { return true; }
    void Rumble(float strength, float seconds) override;

private:
    explicit SdlHaptics(_SDL_Haptic* device) : device_(device) {}
    _SDL_Haptic* device_;
};

}  // namespace gf
