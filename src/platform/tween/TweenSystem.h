#pragma once

// Engine-internal: owned by the frame loop; game code starts tweens with platform/tween/Tween.h.

#include <cstddef>
#include <vector>

#include "platform/core/Math.h"
#include "platform/scene/ObjectHandle.h"
#include "platform/tween/Tween.h"

namespace gf {

/// The engine's list of running tweens.
class TweenSystem {
public:
    enum class Kind { Move, Scale };
    struct Entry {
        ObjectHandle object;
        Kind kind;
        Vec3 from, to;
        bool axis[3] = {true, true, true};
        float duration;
        float elapsed = 0;
        Ease ease;
        LoopType loop;
        Space space;
        bool forward = true;
    };
    void Add(Entry e);
    void Stop(const SceneObject& object);
    bool Has(const SceneObject& object) const;
    void Advance(float gameDelta);
    void Clear() { entries_.clear(); }
    size_t Count() const { return entries_.size(); }

private:
    std::vector<Entry> entries_;
};

}  // namespace gf
