#pragma once

#include "platform/core/Math.h"
#include "platform/render/DrawList.h"

namespace gf {

/// Tells whether a frame would draw other pixels than the last one seen: a still menu need not
/// be drawn sixty times a second. The same list at the same output size draws the same pixels,
/// unless a picture drawn last time at a new size is now due its resized copy.
class FrameChangeDetector {
public:
    /// Whether `list` at `output` differs from the last frame seen; a frame that does is
    /// remembered as the last one.
    bool Changed(const DrawList& list, Vec2 output, bool resizedCopyDue);
    /// The next frame counts as changed, whatever it holds.
    void Forget() { hasLast_ = false; }

private:
    bool hasLast_ = false;
    DrawList last_;
    Vec2 lastOutput_;
};

}  // namespace gf
