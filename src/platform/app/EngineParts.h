#pragma once

// Engine-internal: the running engine's parts, for the static fronts (Time, Input, Camera,
// Physics, Ui, Tween, SoundSource, ...) to reach without the frame loop's own header
// (platform/app/Engine.h), so that touching one part rebuilds only what uses it. Each front
// includes this and the header of the part it reads.

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace gf {

class AdNetwork;
class Backend;
class Camera;
class FrameQueue;
class ParticleSystem;
class PhysicsWorld;
class Scene;
class Scheduler;
class Time;
class TweenSystem;
class UiSystem;
struct InputFrame;

/// Filled in by the engine, current for as long as the engine is; the pointers are to the
/// engine's own members, the values are what the game asks of the frame loop.
struct EngineParts {
    Backend* backend = nullptr;
    Time* time = nullptr;
    const InputFrame* input = nullptr;
    Camera* camera = nullptr;
    UiSystem* ui = nullptr;
    TweenSystem* tweens = nullptr;
    Scheduler* scheduler = nullptr;
    PhysicsWorld* physics = nullptr;
    Scene* scene = nullptr;
    AdNetwork* ads = nullptr;
    /// Where other threads post work for the frame loop.
    std::shared_ptr<FrameQueue> frameQueue;
    /// The particle systems that advance with the frame.
    std::vector<ParticleSystem*> particles;
    /// The player's volume of each sound bus (SoundSource::SetBusVolume), kept across reloads.
    std::array<float, 2> busVolumes{1.0f, 1.0f};
    int targetFps = 60;
    /// The languages to take for the device's own (`--language`); none: the backend's.
    std::optional<std::vector<std::string>> preferredLanguages;
    bool quitRequested = false;

    /// 0 or less means the default, 60.
    void SetTargetFrameRate(int fps) { targetFps = fps > 0 ? fps : 60; }

    /// The running engine's parts; stops the program with a message when no engine runs.
    static EngineParts& Current();
    /// Null when no engine runs (a component torn down after its engine).
    static EngineParts* TryCurrent();
    /// Engine side: makes `parts` current (null for none) and returns the ones it replaces.
    static EngineParts* MakeCurrent(EngineParts* parts);
};

}  // namespace gf
