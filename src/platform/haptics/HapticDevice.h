#pragma once

// Engine-internal: what a backend supplies for vibration; game code calls
// platform/haptics/Vibration.h.

namespace gf {

/// What a backend offers for vibration: the device's rumble motor, where it has one.
class HapticDevice {
public:
    virtual ~HapticDevice() = default;
    /// One pulse at `strength` (0..1) for `seconds`; nothing where there is no motor.
    virtual void Rumble(float strength, float seconds) = 0;
};

/// No motor: a desktop without one, or a device that refused to open.
class NoHaptics : public HapticDevice {
public:
    void Rumble(float, float) override {}
};

/// Counts the pulses instead of running a motor, so a headless run shows what a phone would feel.
class CountingHaptics : public HapticDevice {
public:
    void Rumble(float strength, float seconds) override {
        ++pulses;
        lastStrength = strength;
        lastSeconds = seconds;
    }

    int pulses = 0;
    float lastStrength = 0;
    float lastSeconds = 0;
};

}  // namespace gf
