#pragma once

#include <optional>

#include "platform/core/Math.h"

namespace gf {

class SceneObject;

enum class Ease { Linear, EaseOutExpo, EaseInOutQuart };
enum class LoopType { None, PingPong };
enum class Space { World, Local };

/// Eased fraction of the way for a linear fraction t in [0, 1]; exact at both ends.
float Evaluate(Ease ease, float t);

struct MoveToArgs {
    Vec3 position;
    float time = 1.0f;
    Ease ease = Ease::EaseOutExpo;
    LoopType loop = LoopType::None;
    Space space = Space::World;
};

/// Axes left empty keep their scale.
struct ScaleToArgs {
    std::optional<float> x{}, y{}, z{};  // initialised, so designated initialisers may leave some out
    float time = 1.0f;
    Ease ease = Ease::EaseOutExpo;
    LoopType loop = LoopType::None;
};

/// Move-to and scale-to tweens, advanced in game time after the timed sequences each frame.
/// A tween stands still while its object is switched off and ends when it is removed.
class Tween {
public:
    /// A newer move-to on an object takes over from an older one; so does a newer scale-to.
    static void MoveTo(SceneObject& object, const MoveToArgs& args);
    static void ScaleTo(SceneObject& object, const ScaleToArgs& args);
    static void StopAll(const SceneObject& object);
    static bool IsTweening(const SceneObject& object);
};

}  // namespace gf
