#pragma once

namespace gf {

/// What a backend offers for vibration: the device's rumble motor, where it has one.
class HapticDevice {
public:
    virtual ~HapticDevice() = default;
    /// Whether there is a motor to run.
    virtual bool Available() const = 0;
    /// One pulse at `strength` (0..1) for `seconds`; nothing where there is no motor.
    virtual void Rumble(float strength, float seconds) = 0;
};

/// No motor: a desktop without one, or a device that refused to open.
class NoHaptics : public HapticDevice {
public:
    bool Available() const override { return false; }
    void Rumble(float, float) override {}
};

/// Counts the pulses instead of running a motor, so a headless run shows what a phone would feel.
class CountingHaptics : public HapticDevice {
public:
    bool Available() const override { return true; }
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
