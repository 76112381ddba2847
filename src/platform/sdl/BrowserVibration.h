#pragma once

#include <memory>

#include "platform/haptics/HapticDevice.h"

namespace gf {

/// A phone's vibrator through the browser's vibration API (navigator.vibrate), which SDL's web
/// backend does not reach. The web build only.
class BrowserVibration : public HapticDevice {
public:
    /// The page's vibration, or none where the browser has no such API (most desktops, some phones).
    static std::unique_ptr<BrowserVibration> TryOpen();

    /// The API takes no strength: a pulse of `seconds`, at least a millisecond.
    void Rumble(float strength, float seconds) override;

private:
    BrowserVibration() = default;
};

}  // namespace gf
