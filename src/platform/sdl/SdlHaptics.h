#pragma once

#include <memory>

#include "platform/haptics/HapticDevice.h"

struct _SDL_Haptic;

namespace gf {

/// The device's rumble motor through SDL's haptic support: a phone's vibrator, a desktop's
/// rumbling game pad. Opened once, beside the window.
class SdlHaptics : public HapticDevice {
public:
    /// The first device that can rumble, or none (most desktops).
    static std::unique_ptr<SdlHaptics> TryOpen();
    ~SdlHaptics() override;
    SdlHaptics(const SdlHaptics&) = delete;
    SdlHaptics& operator=(const SdlHaptics&) = delete;

    void Rumble(float strength, float seconds) override;

private:
    explicit SdlHaptics(_SDL_Haptic* device) : device_(device) {}
    _SDL_Haptic* device_;
};

}  // namespace gf
