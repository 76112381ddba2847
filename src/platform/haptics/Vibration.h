#pragma once

namespace gf {

/// A short vibration of the device, as the game asks for one.
class Vibration {
public:
    /// One pulse at `strength` (0..1) for `seconds`; nothing on a device without a motor.
    static void Rumble(float strength, float seconds);
};

}  // namespace gf
