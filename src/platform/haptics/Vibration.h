#pragma once

namespace gf {

/// A short vibration of the device, as the game asks for one.
class Vibration {
public:
    /// Whether the device can vibrate at all.
    static bool Available();
    /// One pulse at `strength` (0..1) for `seconds`; nothing on a device without a motor.
    static void Rumble(float strength, float seconds);
};

}  // namespace gf
