/*
 * Compares a frame with a kept copy of the last changed one.
 */
#include "platform/sdl/FrameChangeDetector.h"

namespace gf {

bool FrameChangeDetector::Changed(const DrawList& list, Vec2 output, bool resizedCopyDue) {
    // The list comparison, the costliest test, comes last.
    if (hasLast_ && output == lastOutput_ && !resizedCopyDue && list == last_) return false;
    last_ = list;
    lastOutput_ = output;
    hasLast_ = true;
    return true;
}

}  // namespace gf
